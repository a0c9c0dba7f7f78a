// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host on Linux: loads the module's shared library, checks its
// interface version, sends the load message, loads the plug-ins and sends them
// theirs (the first use of the manager loads the palette module "ZrParameter.zmx"
// from the module folders), runs a session of commands from a script file or the
// terminal, and at the end sends the unload message to the plug-ins, the last
// loaded first, and then to the framework.
//
// Usage: zrhost [--gui [--screenshot PNG]] [--module-path FOLDERS] [--plugin FILE]... [script | -]
//   --gui          runs the session in a window with the Qt palette docked above a
//                  command line (when built with Qt); the palette module is looked
//                  for in the "qt" folder beside each module folder first
//   --screenshot   with --gui: writes a PNG of the window after the script and ends
//   --module-path  colon-separated folders to look for modules in, instead of
//                  the program's own folder and the installed module folder
//                  beside it ("" looks nowhere but ZR_MODULE_PATH)
//   --plugin       a plug-in module to load; a bare file name is looked for in
//                  the module folders. May be given more than once.
//   script         the session's commands; without it, or with "-", standard input.
// Exit status: 0, or the number of bad lines and plug-ins that did not load (at
// most 125); 2 when the module cannot be started.
#include "ConsoleHost.h"
#include "PluginModules.h"
#include "Session.h"

#include <dlfcn.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#if defined(ZRHOST_WITH_QT)
#include "HostWindow.h"

#include <QApplication>
#endif

namespace {

constexpr int kInterfaceVersion = 0x150000;

using EntryPoint = int (*)(int, void*);
using ApiVersion = int (*)(int);

std::string programFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string text(path, static_cast<std::size_t>(length));
    return text.substr(0, text.find_last_of('/'));
}

// Opens the module library and sends the load message; null when it cannot. The
// program links the library, so this finds the copy already loaded.
EntryPoint loadModuleLibrary() {
    const std::string path = ZRHOST_LIBRARY_FILE;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        std::fprintf(stderr, "zrhost: cannot open %s: %s\n", path.c_str(), dlerror());
        return nullptr;
    }
    auto version = reinterpret_cast<ApiVersion>(dlsym(library, "zrrxGetApiVersion"));
    auto entry = reinterpret_cast<EntryPoint>(dlsym(library, "zrrxEntryPoint"));
    if (!version || !entry) {
        std::fprintf(stderr, "zrhost: %s is not a ZrParameter module\n", path.c_str());
        return nullptr;
    }
    const int answer = version(static_cast<int>(getpid()));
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
    // The build tree keeps the modules beside the program; an installed tree in
    // its module folder, found relative to the program.
    const std::string folder = programFolder();
    const std::string installed = folder + "/" + ZRHOST_INSTALLED_MODULE_FOLDER;
    std::string modulePath = folder + ":" + installed;
    bool modulePathGiven = false;
    bool gui = false;
    std::string screenshot;
    std::vector<std::string> plugins;
    const char* scriptName = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--module-path" && i + 1 < argc) {
            modulePath = argv[++i];
            modulePathGiven = true;
        } else if (argument == "--gui")
            gui = true;
        else if (argument == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (argument == "--plugin" && i + 1 < argc)
            plugins.push_back(argv[++i]);
        else if (!scriptName && (argument == "-" || argument.rfind("--", 0) != 0))
            scriptName = argv[i];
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
            modulePath = folder + "/qt:" + installed + "/qt:" + modulePath;
    }
#else
    if (gui) {
        std::fprintf(stderr, "zrhost: built without Qt, so there is no --gui\n");
        return 2;
    }
#endif
    const bool fromStdin = !scriptName || std::string(scriptName) == "-";
    std::ifstream script;
    if (!fromStdin) {
        script.open(scriptName);
        if (!script) {
            std::fprintf(stderr, "zrhost: cannot read %s\n", scriptName);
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
            const bool terminal = fromStdin && isatty(STDIN_FILENO);
            session.run(fromStdin ? std::cin : static_cast<std::istream&>(script),
                        terminal ? "zrhost> " : "", !terminal);
        }
        errors += session.errorCount();
        modules.unloadAll();
    }
    entry(2, nullptr);

    if (errors > 0)
        std::printf("zrhost: %d error%s\n", errors, errors == 1 ? "" : "s");
    return errors > 125 ? 125 : errors;
}
