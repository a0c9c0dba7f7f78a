// PluginModules.h - the plug-in modules a host program has loaded.
//
// A plug-in is a shared library (a DLL on Windows) that exports its own zrrxEntryPoint (see
// <zrparameter/module/ZrPluginModule.h>). load() opens it, checks that the entry
// point found is the plug-in's own and not one of a library it depends on (the
// framework exports one too), and sends it the load message. unloadAll() sends
// the unload message to every loaded plug-in, the last loaded first; the program
// calls it before it sends the framework its own unload message.
//
// A file name without a folder is looked for in the module folders
// (ZrHost::moduleSearchFolders); any other is opened as given when the caller
// takes paths, and refused otherwise. Either way ZrHost::locateModuleFile finds
// the file, made absolute once, and refuses one that others may write to. A name
// holding a control character is refused: a NUL would open a shorter name than
// the one reported. The libraries stay mapped until the process ends, so that
// nothing a plug-in left behind points into unmapped code.
#pragma once

#include <zrparameter/host/ZrModuleLoader.h>

#include <filesystem>
#include <string>
#include <vector>

class PluginModules {
public:
    PluginModules() = default;
    ~PluginModules();
    PluginModules(const PluginModules&) = delete;
    PluginModules& operator=(const PluginModules&) = delete;

    // Loads and starts the plug-in in `file`; false with `why` filled when it
    // is not found or refused, cannot be opened, has no entry point of its own,
    // is loaded already, or answers the load message with an error. `paths`
    // says whether a name with a folder in it is taken.
    bool load(const std::string& file, ZrHost::NamesWithFolders paths, std::string& why);
    void unloadAll();

private:
    struct Module {
        std::string file;
        void* handle;
        int (*entry)(int, void*);
    };

    static std::filesystem::path locate(const std::string& file, ZrHost::NamesWithFolders paths,
                                        std::string& why);

    std::vector<Module> mModules;
};
