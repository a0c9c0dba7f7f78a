// PluginModules.cpp - the plug-in modules a host program has loaded.
#include "PluginModules.h"

#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/module/ZrModuleMessages.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The loader's message without the file name it starts with: the caller names the file.
std::string loaderMessage(const std::string& path) {
    const char* text = dlerror();
    std::string message = text ? text : "unknown error";
    if (message.rfind(path + ": ", 0) == 0)
        message.erase(0, path.size() + 2);
    return message;
}

using EntryPoint = int (*)(int, void*);

// The library's own zrrxEntryPoint, or null: dlsym also finds the symbol in the
// libraries it depends on, so the object that defines it must be this one.
EntryPoint ownEntryPoint(void* handle) {
    void* symbol = dlsym(handle, "zrrxEntryPoint");
    link_map* own = nullptr;
    link_map* definer = nullptr;
    Dl_info info{};
    if (!symbol || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 ||
        !dladdr1(symbol, &info, reinterpret_cast<void**>(&definer), RTLD_DL_LINKMAP) ||
        definer != own)
        return nullptr;
    return reinterpret_cast<EntryPoint>(symbol);
}

} // namespace

PluginModules::~PluginModules() {
    unloadAll();
}

std::string PluginModules::locate(const std::string& file, std::string& why) {
    if (file.find('/') != std::string::npos) {
        if (isRegularFile(file))
            return file;
        why = "no such file";
        return "";
    }
    for (const std::string& folder : ZrHost::moduleSearchFolders()) {
        const std::string path = folder + "/" + file;
        if (isRegularFile(path))
            return path;
    }
    why = "not found in the module folders";
    return "";
}

bool PluginModules::load(const std::string& file, std::string& why) {
    const std::string path = locate(file, why);
    if (path.empty())
        return false;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        why = "cannot be opened: " + loaderMessage(path);
        return false;
    }
    if (std::any_of(mModules.begin(), mModules.end(),
                    [&](const Module& module) { return module.handle == handle; })) {
        dlclose(handle); // drops the reference this call added
        why = "it is loaded already";
        return false;
    }
    const EntryPoint entry = ownEntryPoint(handle);
    if (!entry) {
        dlclose(handle); // none of its code has run but its static initialisers
        why = "it exports no zrrxEntryPoint of its own";
        return false;
    }
    const int answer = entry(ZrRx::kInitAppMsg, handle);
    if (answer != ZrRx::kRetOK) {
        why = "it answered the load message with " + std::to_string(answer);
        return false;
    }
    mModules.push_back(Module{file, handle, entry});
    return true;
}

void PluginModules::unloadAll() {
    while (!mModules.empty()) {
        const Module module = mModules.back();
        mModules.pop_back();
        module.entry(ZrRx::kUnloadAppMsg, module.handle);
    }
}
