// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host: loads the module's library, checks its interface version,
// sends the load message, starts the sample plug-in (whose first use of the
// manager loads the palette module "ZrParameter.zmx" from beside this program or
// from ZR_MODULE_PATH), runs a session of commands from a script file or the
// terminal, and sends the unload message at the end.
//
// Usage: zrhost [--module-path FOLDERS] [script]
//   --module-path  folders to look for modules in, instead of the program's own
//                  folder, separated by ';' on Windows and ':' elsewhere ("" looks
//                  nowhere but ZR_MODULE_PATH)
// Exit status: 0, or the number of bad lines (at most 125); 2 when the module
// cannot be started.
#include "ConsoleHost.h"
#include "Session.h"

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr int kInterfaceVersion = 0x150000;

using EntryPoint = int (*)(int, void*);
using ApiVersion = int (*)(int);

// Opens the module library and sends the load message; null when it cannot.
EntryPoint loadModuleLibrary(const fs::path& folder) {
    // The build names the library file (zrparameter.dll, libzrparameter.so, ...).
    const fs::path path = folder / ZR_LIBRARY_FILE_NAME;
    const std::string shown = ZrOs::pathToUtf8(path);
    std::string error;
    void* library = ZrOs::openLibrary(path, error);
    if (!library) {
        std::fprintf(stderr, "zrhost: cannot open %s: %s\n", shown.c_str(), error.c_str());
        return nullptr;
    }
    auto version = reinterpret_cast<ApiVersion>(ZrOs::findOwnSymbol(library, "zrrxGetApiVersion"));
    auto entry = reinterpret_cast<EntryPoint>(ZrOs::findOwnSymbol(library, "zrrxEntryPoint"));
    if (!version || !entry) {
        std::fprintf(stderr, "zrhost: %s is not a ZrParameter module\n", shown.c_str());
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
    const fs::path folder = ZrOs::programFile().value_or(fs::path()).parent_path();
    fs::path::string_type modulePath = folder.native();
    const std::string* scriptName = nullptr;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--module-path" && i + 1 < arguments.size())
            modulePath = ZrOs::pathFromUtf8(arguments[++i]).native();
        else if (!scriptName && argument.rfind("--", 0) != 0)
            scriptName = &arguments[i];
        else {
            std::fprintf(stderr, "usage: zrhost [--module-path FOLDERS] [script]\n");
            return 2;
        }
    }
    std::ifstream script;
    if (scriptName) {
        script.open(ZrOs::pathFromUtf8(*scriptName));
        if (!script) {
            std::fprintf(stderr, "zrhost: cannot read %s\n", scriptName->c_str());
            return 2;
        }
    }

    ConsoleHost host(modulePath);
    EntryPoint entry = loadModuleLibrary(folder);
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
        const bool terminal = !scriptName && ZrOs::standardInputIsTerminal();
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
