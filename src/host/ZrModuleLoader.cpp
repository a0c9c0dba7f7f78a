// ZrModuleLoader.cpp - how the built-in host loads runtime-extension modules.
#include <zrparameter/host/ZrModuleLoader.h>

#include "platform/ZrScopeGuard.h"

#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <map>
#include <string>
#include <string_view>

namespace ZrHost {

namespace fs = std::filesystem;

namespace {

ZrOs::NativeString& programSearchPath() {
    static auto* folders = new ZrOs::NativeString();
    return *folders;
}

std::map<std::wstring, void*>& loadedModules() {
    static auto* modules = new std::map<std::wstring, void*>();
    return *modules;
}

using EntryPoint = int (*)(int, void*);

} // namespace

void setModuleSearchPath(const fs::path::string_type& folders) {
    programSearchPath() = folders;
}

std::vector<fs::path> moduleSearchFolders() {
    std::vector<fs::path> folders = ZrOs::splitPathList(programSearchPath());
    for (fs::path& folder : environmentModuleFolders())
        folders.push_back(std::move(folder));
    return folders;
}

std::vector<fs::path> environmentModuleFolders() {
    const auto list = ZrOs::environmentVariable("ZR_MODULE_PATH");
    return list ? ZrOs::splitPathList(*list) : std::vector<fs::path>();
}

// Both separators and the drive colon count on every system, so that a name
// that is harmless here cannot escape the search path on Windows.
bool isPlainFileName(const wchar_t* name) {
    const std::wstring_view text = name ? name : L"";
    return !text.empty() && text != L"." && text != L".." &&
           text.find_first_of(L"/\\:") == std::wstring_view::npos;
}

namespace {

// "/x" counts as well as "C:\x": on Windows it names the current drive's root,
// never the current folder, as "x" and "C:x" do.
bool startsAtARoot(const fs::path& folder) {
    return folder.has_root_directory();
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The file, the folder it really lies in and the folder it was found in: whoever
// may write to any of them may put other code in its place.
std::optional<std::string> untrustedModuleFile(const fs::path& file) {
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    const fs::path named = fs::canonical(file.parent_path(), error);
    if (error)
        return ZrOs::pathToUtf8(file) + " cannot be examined";
    for (const fs::path& place : {real, real.parent_path(), named})
        if (const auto why = ZrOs::untrustedPlace(place))
            return ZrOs::pathToUtf8(place) + " " + *why;
    return std::nullopt;
}

std::optional<fs::path> findModuleFile(const fs::path& name, const std::vector<fs::path>& folders,
                                       NamesWithFolders names) {
    if (isPlainFileName(ZrOs::pathToWide(name).c_str())) {
        for (const fs::path& folder : folders)
            if (startsAtARoot(folder) && isRegularFile(folder / name))
                return folder / name;
        return std::nullopt;
    }
    if (names == NamesWithFolders::refused || name.empty())
        return std::nullopt;
    std::error_code error;
    const fs::path file = fs::absolute(name, error);
    if (error || !isRegularFile(file))
        return std::nullopt;
    return file;
}

} // namespace

std::optional<fs::path> locateModuleFile(const fs::path& name, const std::vector<fs::path>& folders,
                                         NamesWithFolders names, std::string* refusal) {
    const auto file = findModuleFile(name, folders, names);
    if (!file)
        return std::nullopt;
    if (const auto why = untrustedModuleFile(*file)) {
        if (refusal)
            *refusal = *why;
        return std::nullopt;
    }
    return file;
}

bool isModuleLoadedByName(const wchar_t* moduleName) {
    return loadedModuleHandle(moduleName) != nullptr;
}

void* loadedModuleHandle(const wchar_t* moduleName) {
    auto it = loadedModules().find(moduleName ? moduleName : L"");
    return it == loadedModules().end() ? nullptr : it->second;
}

bool loadModuleByName(const wchar_t* moduleName) {
    if (!isPlainFileName(moduleName))
        return false;
    const std::wstring name = moduleName;
    if (loadedModules().count(name))
        return true;
    const auto file = locateModuleFile(ZrOs::pathFromWide(moduleName), moduleSearchFolders());
    std::string reason;
    void* handle = file ? ZrOs::openLibrary(*file, reason) : nullptr;
    if (!handle)
        return false;
    // Listed before the load message, which may ask for the module again; taken off
    // and closed again when the message answers an error or throws, so that a later
    // call tries anew.
    loadedModules()[name] = handle;
    ZrScopeGuard notStarted([&] {
        loadedModules().erase(name);
        ZrOs::closeLibrary(handle);
    });
    auto entry = reinterpret_cast<EntryPoint>(ZrOs::findOwnSymbol(handle, "zrrxEntryPoint"));
    if (entry && entry(ZrRx::kInitAppMsg, handle) != ZrRx::kRetOK) {
        notStarted.release();
        return false;
    }
    notStarted.dismiss();
    return true;
}

} // namespace ZrHost
