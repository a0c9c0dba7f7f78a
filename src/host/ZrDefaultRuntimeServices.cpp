// ZrDefaultRuntimeServices.cpp - the built-in host's runtime services.
#include <zrparameter/host/ZrDefaultRuntimeServices.h>

#include "host/ZrStringTable.h"
#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>

#include <dlfcn.h>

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

// Loaded string tables by canonical path. Never released: resource modules stay
// open until the process ends.
std::map<fs::path, std::unique_ptr<ZrStringTable>>& loadedTables() {
    static auto* tables = new std::map<fs::path, std::unique_ptr<ZrStringTable>>();
    return *tables;
}

// Any object of the library: dladdr names the file that holds it.
const char gLibraryAnchor = 0;

// The folder of the shared library that holds this code.
std::optional<fs::path> libraryFolder() {
    Dl_info info{};
    if (!dladdr(&gLibraryAnchor, &info) || !info.dli_fname)
        return std::nullopt;
    return fs::absolute(fs::path(info.dli_fname)).parent_path();
}

std::vector<fs::path> searchFolders() {
    std::vector<fs::path> folders;
    for (const std::string& folder : environmentModuleFolders())
        folders.emplace_back(folder);
    if (const auto folder = libraryFolder())
        folders.push_back(*folder);
    return folders;
}

std::optional<fs::path> findModule(const std::string& name) {
    std::error_code error;
    if (name.find('/') != std::string::npos)
        return fs::is_regular_file(name, error) ? std::optional<fs::path>(name) : std::nullopt;
    for (const fs::path& folder : searchFolders())
        if (fs::is_regular_file(folder / name, error))
            return folder / name;
    return std::nullopt;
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

} // namespace

ZrRxDictionary* DefaultRuntimeServices::systemRegistry() {
    static ZrRxDictionary* registry = [] {
        auto* dictionary = new ZrRxDictionary();
        dictionary->atPut(L"DynamicLinker", new ZrRxDynamicLinker());
        return dictionary;
    }();
    return registry;
}

bool DefaultRuntimeServices::isModuleLoaded(const wchar_t* moduleName) {
    return isModuleLoadedByName(moduleName);
}

bool DefaultRuntimeServices::loadModule(const wchar_t* moduleName, bool, bool) {
    return loadModuleByName(moduleName);
}

HMODULE DefaultRuntimeServices::loadLibrary(const wchar_t* fileName, HANDLE, unsigned long) {
    const std::string name = ZrString(fileName).toUtf8();
    const auto found = name.empty() ? std::nullopt : findModule(name);
    if (!found)
        return nullptr;
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(*found, error);
    const fs::path& key = error ? *found : canonical;
    auto& tables = loadedTables();
    if (const auto loaded = tables.find(key); loaded != tables.end())
        return asHandle(loaded->second.get());
    std::ifstream in(*found, std::ios::binary);
    if (!in)
        return nullptr;
    auto table = std::make_unique<ZrStringTable>(ZrStringTable::read(in));
    return asHandle((tables[key] = std::move(table)).get());
}

bool DefaultRuntimeServices::loadString(HMODULE module, unsigned int id, ZrString& text) {
    const ZrStringTable* table = module ? tableOf(module) : nullptr;
    const auto found = table ? table->find(id) : std::nullopt;
    if (!found)
        return false;
    text = *found;
    return true;
}

void DefaultRuntimeServices::abort(const wchar_t* message) {
    std::fprintf(stderr, "%s\n", ZrString(message).toUtf8().c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace ZrHost
