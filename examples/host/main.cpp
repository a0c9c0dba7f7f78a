// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host: loads the module's library, checks its interface version, sends the load
// message, loads the plug-ins and sends them theirs (the first use of the manager loads the palette
// module "ZrParameter.zmx" from the module folders), runs a session of commands from a script file
// or the terminal, and at the end sends the unload message to the plug-ins, the last loaded first,
// and then to the framework.
//
// Usage: zrhost [--gui [--screenshot PNG]] [--module-path FOLDERS] [--plugin FILE]... [script | -]
//   --gui          runs the session in a window with the Qt palette docked above a
//                  command line (when built with Qt); the palette module is looked
//                  for in the "qt" folder beside each module folder first
//   --screenshot   with --gui: writes a PNG of the window after the script and ends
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
#include <zrparameter/module/ZrModuleMessages.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#if defined(ZRHOST_WITH_QT)
#include "HostWindow.h"

#include <QApplication>
#endif

namespace fs = std::filesystem;

namespace {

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
    if (static_cast<std::uint32_t>(answer) != ZrRx::kApiVersion) {
        std::fprintf(stderr, "zrhost: interface version 0x%x, expected 0x%x\n",
                     static_cast<unsigned>(answer), static_cast<unsigned>(ZrRx::kApiVersion));
        return nullptr;
    }
    entry(ZrRx::kInitAppMsg, library);
    std::printf("zrhost: ZrParameter module loaded, interface version 0x%x\n",
                static_cast<unsigned>(answer));
    return entry;
}

// A folder list in the system's own form.
fs::path::string_type folderList(std::initializer_list<fs::path> folders) {
    fs::path::string_type list;
    for (const fs::path& folder : folders) {
        if (!list.empty())
            list += ZrOs::kPathListSeparator;
        list += folder.native();
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    ZrOs::useUtf8Console();
    const std::vector<std::string> arguments = ZrOs::programArguments(argc, argv);
    // The build tree keeps the modules beside the program; an installed tree in
    // its module folder, found relative to the program.
    const fs::path folder = ZrOs::programFile().value_or(fs::path()).parent_path();
    const fs::path installed = (folder / ZRHOST_INSTALLED_MODULE_FOLDER).lexically_normal();
    fs::path::string_type modulePath = folderList({folder, installed});
    [[maybe_unused]] bool modulePathGiven = false; // read only by the window host
    bool gui = false;
    std::string screenshot;
    std::vector<std::string> plugins;
    const std::string* scriptName = nullptr;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--module-path" && i + 1 < arguments.size()) {
            modulePath = ZrOs::pathFromUtf8(arguments[++i]).native();
            modulePathGiven = true;
        } else if (argument == "--gui")
            gui = true;
        else if (argument == "--screenshot" && i + 1 < arguments.size())
            screenshot = arguments[++i];
        else if (argument == "--plugin" && i + 1 < arguments.size())
            plugins.push_back(arguments[++i]);
        else if (!scriptName && (argument == "-" || argument.rfind("--", 0) != 0))
            scriptName = &arguments[i];
        else {
            std::fprintf(stderr, "usage: zrhost [--gui [--screenshot PNG]] [--module-path FOLDERS] "
                                 "[--plugin FILE]... [script | -]\n");
            return 2;
        }
    }
    if (!screenshot.empty() && !gui) {
        std::fprintf(stderr, "zrhost: --screenshot needs --gui\n");
        return 2;
    }
#if defined(ZRHOST_WITH_QT)
    // The palette module makes its window only where an application runs, so
    // the application comes before anything loads it.
    std::unique_ptr<QApplication> application;
    if (gui) {
        // Qt reads options of its own (-plugin among them): it gets none of ours.
        static int qtArgc = 1;
        static char* qtArgv[] = {argv[0], nullptr};
        application = std::make_unique<QApplication>(qtArgc, qtArgv);
        if (!modulePathGiven)
            modulePath = folderList({folder / "qt", installed / "qt"}) + ZrOs::kPathListSeparator +
                         modulePath;
    }
#else
    if (gui) {
        std::fprintf(stderr, "zrhost: built without Qt, so there is no --gui\n");
        return 2;
    }
#endif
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
        std::ostringstream windowOutput;
        Session session(std::move(context), gui ? windowOutput : std::cout);
        if (gui) {
#if defined(ZRHOST_WITH_QT)
            if (!runInWindow(session, windowOutput, fromStdin ? nullptr : &script, screenshot))
                ++errors;
#endif
        } else {
            const bool terminal = fromStdin && ZrOs::standardInputIsTerminal();
            session.run(fromStdin ? std::cin : static_cast<std::istream&>(script),
                        terminal ? "zrhost> " : "", !terminal);
        }
        errors += session.errorCount();
        modules.unloadAll();
    }
    entry(ZrRx::kUnloadAppMsg, nullptr);

    if (errors > 0)
        std::printf("zrhost: %d error%s\n", errors, errors == 1 ? "" : "s");
    return errors > 125 ? 125 : errors;
}
