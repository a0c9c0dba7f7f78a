// ZrDefaultRuntimeServices.cpp - the built-in host's runtime services.
#include <zrparameter/host/ZrDefaultRuntimeServices.h>

#include "host/ZrStringTable.h"
#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZrHost {

namespace {

namespace fs = std::filesystem;

// Any object of the library: the operating system names the file that holds it.
const char gLibraryAnchor = 0;

// The library's own folder first: a folder on ZR_MODULE_PATH adds resource
// modules but never replaces the framework's own strings.
std::vector<fs::path> searchFolders() {
    std::vector<fs::path> folders;
    if (const auto library = ZrOs::moduleFileOf(&gLibraryAnchor))
        folders.push_back(library->parent_path());
    for (fs::path& folder : environmentModuleFolders())
        folders.push_back(std::move(folder));
    return folders;
}

// A name with a folder in it is taken as a path, as LoadLibraryExW takes it.
std::optional<fs::path> findModule(const fs::path& name) {
    return locateModuleFile(name, searchFolders(), NamesWithFolders::taken);
}

// The key a resource module is kept under: its canonical path where there is one.
fs::path moduleKey(const fs::path& file) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(file, error);
    return error ? file : canonical;
}

#if defined(_WIN32)
// Mapped as an image resource, a module is not counted by the loader, and
// opening the file again would map it again: each file is mapped once, with the
// flags of its first opening.
HMODULE openResource(const fs::path& file, unsigned long flags) {
    static auto* modules = new std::map<fs::path, HMODULE>();
    const fs::path key = moduleKey(file);
    if (const auto loaded = modules->find(key); loaded != modules->end())
        return loaded->second;
    const HMODULE module = ZrOs::openResourceModule(file, flags);
    if (module)
        (*modules)[key] = module;
    return module;
}
#else
// Loaded string tables by canonical path. Never released: resource modules stay
// open until the process ends.
std::map<fs::path, std::unique_ptr<ZrStringTable>>& loadedTables() {
    static auto* tables = new std::map<fs::path, std::unique_ptr<ZrStringTable>>();
    return *tables;
}

HMODULE asHandle(ZrStringTable* table) {
    return reinterpret_cast<HMODULE>(table);
}

const ZrStringTable* tableOf(HMODULE module) {
    for (const auto& [path, table] : loadedTables())
        if (asHandle(table.get()) == module)
            return table.get();
    return nullptr;
}

HMODULE openStringTable(const fs::path& file) {
    const fs::path key = moduleKey(file);
    auto& tables = loadedTables();
    if (const auto loaded = tables.find(key); loaded != tables.end())
        return asHandle(loaded->second.get());
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > ZrStringTable::kMaxFileSize)
        return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    auto table = std::make_unique<ZrStringTable>(ZrStringTable::read(in));
    return asHandle((tables[key] = std::move(table)).get());
}
#endif

} // namespace

namespace {

// The built-in system registry with its module linker, freed at exit. Whatever
// asks for it after that (a destructor of another static) hears there is none,
// instead of reading a destroyed dictionary.
class SystemRegistry {
public:
    SystemRegistry() { mDictionary.atPut(L"DynamicLinker", &mLinker); }
    ~SystemRegistry() { sGone = true; }
    SystemRegistry(const SystemRegistry&) = delete;
    SystemRegistry& operator=(const SystemRegistry&) = delete;

    static ZrRxDictionary* get() {
        if (sGone)
            return nullptr;
        static SystemRegistry registry;
        return &registry.mDictionary;
    }

private:
    static constinit inline bool sGone = false;
    ZrRxDynamicLinker mLinker;
    ZrRxDictionary mDictionary;
};

} // namespace

ZrRxDictionary* DefaultRuntimeServices::systemRegistry() {
    return SystemRegistry::get();
}

bool DefaultRuntimeServices::isModuleLoaded(const wchar_t* moduleName) {
    return isModuleLoadedByName(moduleName);
}

bool DefaultRuntimeServices::loadModule(const wchar_t* moduleName, bool, bool) {
    return loadModuleByName(moduleName);
}

HMODULE DefaultRuntimeServices::loadLibrary(const wchar_t* fileName, HANDLE,
                                            [[maybe_unused]] unsigned long flags) {
    if (!fileName || !*fileName)
        return nullptr;
    const auto found = findModule(ZrOs::pathFromWide(fileName));
    if (!found)
        return nullptr;
#if defined(_WIN32)
    return openResource(*found, flags);
#else
    return openStringTable(*found);
#endif
}

HMODULE loadPluginResourceModule(const void* anchor, const wchar_t* name) {
    if (!name || !isPlainFileName(name))
        return nullptr;
    if (const auto plugin = anchor ? ZrOs::moduleFileOf(anchor) : std::nullopt)
        if (const auto beside = locateModuleFile(ZrOs::pathFromWide(name), {plugin->parent_path()}))
            if (HMODULE module = runtime().loadLibrary(ZrOs::pathToWide(*beside).c_str(), nullptr,
                                                       ZrWin::kLoadAsImageResource))
                return module;
    return runtime().loadLibrary(name, nullptr, ZrWin::kLoadAsImageResource);
}

bool DefaultRuntimeServices::loadString(HMODULE module, unsigned int id, ZrString& text) {
#if defined(_WIN32)
    const auto found = ZrOs::resourceString(module, id);
    if (!found)
        return false;
    text = ZrString(found->c_str());
#else
    const ZrStringTable* table = module ? tableOf(module) : nullptr;
    const auto found = table ? table->find(id) : std::nullopt;
    if (!found)
        return false;
    text = *found;
#endif
    return true;
}

void DefaultRuntimeServices::abort(const wchar_t* message) {
    std::fprintf(stderr, "%s\n", ZrString(message).toUtf8().c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace ZrHost
