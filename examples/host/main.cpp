// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host on Linux: loads the module's shared library, checks its
// interface version, sends the load message, starts the sample plug-in (whose
// first use of the manager loads the palette module "ZrParameter.zmx" from
// beside this program or from ZR_MODULE_PATH), runs a session of commands from
// a script file or the terminal, and sends the unload message at the end.
//
// Usage: zrhost [--module-path FOLDERS] [script]
//   --module-path  colon-separated folders to look for modules in, instead of
//                  the program's own folder and the installed module folder
//                  beside it ("" looks nowhere but ZR_MODULE_PATH)
// Exit status: 0, or the number of bad lines (at most 125); 2 when the module
// cannot be started.
#include "ConsoleHost.h"
#include "Session.h"

#include <dlfcn.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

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
    std::string modulePath = folder + ":" + folder + "/" + ZRHOST_INSTALLED_MODULE_FOLDER;
    const char* scriptName = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--module-path" && i + 1 < argc)
            modulePath = argv[++i];
        else if (!scriptName && argument.rfind("--", 0) != 0)
            scriptName = argv[i];
        else {
            std::fprintf(stderr, "usage: zrhost [--module-path FOLDERS] [script]\n");
            return 2;
        }
    }
    std::ifstream script;
    if (scriptName) {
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
        Sample::Plugin plugin;
        plugin.start();
        PaletteControls palette = host.paletteControls();
        if (!palette.available())
            std::printf("the palette module is unavailable: the session runs without a palette\n");

        Session session(plugin, palette, host.document(), stdout);
        const bool terminal = !scriptName && isatty(STDIN_FILENO);
        session.run(scriptName ? static_cast<std::istream&>(script) : std::cin,
                    terminal ? "zrhost> " : "", !terminal);
        errors = session.errorCount();
        plugin.stop();
    }
    entry(2, nullptr);

    if (errors > 0)
        std::printf("zrhost: %d bad line%s\n", errors, errors == 1 ? "" : "s");
    return errors > 125 ? 125 : errors;
}
