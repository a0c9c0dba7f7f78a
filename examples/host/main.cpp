// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host: loads the module's library, checks its interface version,
// sends the load message, loads the plug-ins and sends them theirs (the first
// use of the manager loads the palette module "ZrParameter.zmx" from the module
// folders), runs a session of commands from a script file or the terminal, and
// at the end sends the unload message to the plug-ins, the last loaded first,
// and then to the framework.
//
// Usage: zrhost [--module-path FOLDERS] [--plugin FILE]... [script | -]
//   --module-path  folders to look for modules in, separated by ';' on Windows
//                  and ':' elsewhere, instead of the program's own folder and the
//                  installed module folder beside it ("" looks nowhere but
//                  ZR_MODULE_PATH)
//   --plugin       a plug-in module to load; a bare file name is looked for in
//                  the module folders. May be given more than once.
//   script         the session's commands; without it, or with "-", standard input.
// Arguments are read as Unicode on every system, and output is UTF-8.
// Exit status: 0, or the number of bad lines and plug-ins that did not load (at
// most 125); 2 when the module cannot be started.
#include "ConsoleHost.h"
#include "PluginModules.h"
#include "Session.h"

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kInterfaceVersion = 0x150000;

using EntryPoint = int (*)(int, void*);
using ApiVersion = int (*)(int);

// Opens the module library and sends the load message; null when it cannot. The
// program links the library, so this finds the copy already loaded; the build
// names its file (zrparameter.dll, libzrparameter.so.0.2, ...).
EntryPoint loadModuleLibrary() {
    const fs::path path = ZRHOST_LIBRARY_FILE;
    std::string error;
    void* library = ZrOs::openLibrary(path, error);
    if (!library) {
        std::fprintf(stderr, "zrhost: cannot open %s: %s\n", ZRHOST_LIBRARY_FILE, error.c_str());
        return nullptr;
    }
    auto version = reinterpret_cast<ApiVersion>(ZrOs::findOwnSymbol(library, "zrrxGetApiVersion"));
    auto entry = reinterpret_cast<EntryPoint>(ZrOs::findOwnSymbol(library, "zrrxEntryPoint"));
    if (!version || !entry) {
        std::fprintf(stderr, "zrhost: %s is not a ZrParameter module\n", ZRHOST_LIBRARY_FILE);
        return nullptr;
    }
    const int answer = version(ZrOs::processId());
    version(0); // a zero ends the handshake, so a later loader starts afresh
    if (answer != kInterfaceVersion) {
        std::fprintf(stderr, "zrhost: interface version 0x%x, expected 0x%x\n",
                     static_cast<unsigned>(answer), static_cast<unsigned>(kInterfaceVersion));
        return nullptr;
    }
    entry(1, library);
    std::printf("zrhost: ZrParameter module loaded, interface version 0x%x\n",
                static_cast<unsigned>(answer));
    return entry;
}

} // namespace

int main(int argc, char** argv) {
    ZrOs::useUtf8Console();
    const std::vector<std::string> arguments = ZrOs::programArguments(argc, argv);
    // The build tree keeps the modules beside the program; an installed tree in
    // its module folder, found relative to the program.
    const fs::path folder = ZrOs::programFile().value_or(fs::path()).parent_path();
    fs::path::string_type modulePath = folder.native();
    modulePath += ZrOs::kPathListSeparator;
    modulePath += (folder / ZRHOST_INSTALLED_MODULE_FOLDER).lexically_normal().native();
    std::vector<std::string> plugins;
    const std::string* scriptName = nullptr;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--module-path" && i + 1 < arguments.size())
            modulePath = ZrOs::pathFromUtf8(arguments[++i]).native();
        else if (argument == "--plugin" && i + 1 < arguments.size())
            plugins.push_back(arguments[++i]);
        else if (!scriptName && (argument == "-" || argument.rfind("--", 0) != 0))
            scriptName = &arguments[i];
        else {
            std::fprintf(stderr,
                         "usage: zrhost [--module-path FOLDERS] [--plugin FILE]... [script | -]\n");
            return 2;
        }
    }
    const bool fromStdin = !scriptName || *scriptName == "-";
    std::ifstream script;
    if (!fromStdin) {
        script.open(ZrOs::pathFromUtf8(*scriptName));
        if (!script) {
            std::fprintf(stderr, "zrhost: cannot read %s\n", scriptName->c_str());
            return 2;
        }
    }

    ConsoleHost host(modulePath);
    EntryPoint entry = loadModuleLibrary();
    if (!entry)
        return 2;

    int errors = 0;
    {
        PluginModules modules;
        for (const std::string& plugin : plugins) {
            std::string why;
            if (modules.load(plugin, why))
                std::printf("zrhost: plug-in %s loaded\n", plugin.c_str());
            else {
                std::fprintf(stderr, "zrhost: cannot load plug-in %s: %s\n", plugin.c_str(),
                             why.c_str());
                ++errors;
            }
        }
        // The session works through the manager; its first use loads the palette.
        ZrParameterManager::getInstance();
        SessionContext context;
        context.palette = host.paletteControls();
        context.document = host.document();
        context.loadPlugin = [&modules](const std::string& file, std::string& why) {
            return modules.load(file, why);
        };
        if (!context.palette.available())
            std::printf("the palette module is unavailable: the session runs without a palette\n");

        std::fflush(stdout);
        Session session(std::move(context), std::cout);
        const bool terminal = fromStdin && ZrOs::standardInputIsTerminal();
        session.run(fromStdin ? std::cin : static_cast<std::istream&>(script),
                    terminal ? "zrhost> " : "", !terminal);
        errors += session.errorCount();
        modules.unloadAll();
    }
    entry(2, nullptr);

    if (errors > 0)
        std::printf("zrhost: %d error%s\n", errors, errors == 1 ? "" : "s");
    return errors > 125 ? 125 : errors;
}
