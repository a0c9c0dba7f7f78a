// ZrModuleLoader.cpp - how the built-in host loads runtime-extension modules.
#include <zrparameter/host/ZrModuleLoader.h>

#include <zrparameter/platform/ZrString.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace ZrHost {

namespace {

std::vector<std::string> splitFolders(const std::string& list) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::string& programSearchPath() {
    static std::string* folders = new std::string();
    return *folders;
}

std::map<std::string, void*>& loadedModules() {
    static auto* modules = new std::map<std::string, void*>();
    return *modules;
}

// A bare file name only: a name with a folder in it would escape the search path.
bool isBareFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

using EntryPoint = int (*)(int, void*);

// The module's own zrrxEntryPoint; dlsym also searches the libraries the module
// depends on, and the framework library exports one too.
EntryPoint ownEntryPoint(void* handle, const std::string& path) {
    void* symbol = dlsym(handle, "zrrxEntryPoint");
    Dl_info info{};
    if (!symbol || !dladdr(symbol, &info) || !info.dli_fname || path != info.dli_fname)
        return nullptr;
    return reinterpret_cast<EntryPoint>(symbol);
}

} // namespace

void setModuleSearchPath(const std::string& folders) {
    programSearchPath() = folders;
}

std::vector<std::string> moduleSearchFolders() {
    std::vector<std::string> folders = splitFolders(programSearchPath());
    for (std::string& folder : environmentModuleFolders())
        folders.push_back(std::move(folder));
    return folders;
}

std::vector<std::string> environmentModuleFolders() {
    const char* path = std::getenv("ZR_MODULE_PATH");
    return path ? splitFolders(path) : std::vector<std::string>();
}

bool isModuleLoadedByName(const wchar_t* moduleName) {
    return loadedModuleHandle(moduleName) != nullptr;
}

void* loadedModuleHandle(const wchar_t* moduleName) {
    auto it = loadedModules().find(ZrString(moduleName).toUtf8());
    return it == loadedModules().end() ? nullptr : it->second;
}

bool loadModuleByName(const wchar_t* moduleName) {
    const std::string name = ZrString(moduleName).toUtf8();
    if (!isBareFileName(name))
        return false;
    if (loadedModules().count(name))
        return true;
    for (const std::string& folder : moduleSearchFolders()) {
        const std::string path = folder + "/" + name;
        if (!isRegularFile(path))
            continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        loadedModules()[name] = handle;
        if (EntryPoint entry = ownEntryPoint(handle, path))
            entry(1, handle);
        return true;
    }
    return false;
}

} // namespace ZrHost
