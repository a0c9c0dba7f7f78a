// main.cpp - zrhost, a console host application for the ZrParameter module.
//
// Plays the CAD host: loads the module's library, checks its interface version, sends the load
// message, loads the plug-ins and sends them theirs (the first use of the manager loads the palette
// module "ZrParameter.zmx" from the module folders), runs a session of commands from a script file
// or the terminal, and at the end sends the unload message to the plug-ins, the last loaded first,
// and then to the framework. Options.h has the command line, ExitStatus.h the exit statuses.
// Arguments are read as Unicode on every system, and output is UTF-8.
#include "Console.h"
#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "Options.h"
#include "PluginModules.h"
#include "Session.h"
#include "Startup.h"
#include "TerminalOutput.h"

#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// Loads the plug-ins named on the command line; answers how many did not load.
int loadPlugins(const Options& options, PluginModules& modules) {
    int failures = 0;
    for (const std::string& plugin : options.plugins) {
        std::string why;
        if (modules.load(plugin, ZrHost::NamesWithFolders::taken, why))
            writeTerminalLine(stdout, "zrhost: plug-in " + plugin + " loaded");
        else {
            writeTerminalLine(stderr, "zrhost: cannot load plug-in " + plugin + ": " + why);
            ++failures;
        }
    }
    return failures;
}

// Runs the session over the started framework, in the window when there is
// one; answers the number of errors, the plug-ins that did not load included.
int runSession(const Options& options, const ConsoleHost& host, std::istream* script,
               WindowHost* window) {
    PluginModules modules;
    int errors = loadPlugins(options, modules);
    // The session works through the manager; its first use loads the palette.
    ZrParameterManager::getInstance();
    SessionContext context;
    context.palette = host.paletteControls();
    context.document = host.document();
    // What the user types is the user's own choice; a script or a pipe may name
    // plug-ins from the module folders only, unless the user trusts it.
    const bool terminal = !script && Console::standardInputIsTerminal();
    const bool typed = options.gui ? !script : terminal;
    const auto paths = options.sessionLoadsPaths(typed) ? ZrHost::NamesWithFolders::taken
                                                        : ZrHost::NamesWithFolders::refused;
    context.loadPlugin = [&modules, paths](const std::string& file, std::string& why) {
        return modules.load(file, paths, why);
    };
    context.fileCommands = true;
    if (!context.palette.available())
        std::printf("the palette module is unavailable: the session runs without a palette\n");

    std::fflush(stdout);
    std::ostringstream windowOutput;
    Session session(std::move(context), window ? windowOutput : std::cout);
    if (window) {
        if (!window->run(session, windowOutput, script, options.screenshot))
            ++errors;
    } else {
        session.run(script ? *script : std::cin, terminal ? "zrhost> " : "", !terminal);
    }
    errors += session.errorCount();
    modules.unloadAll();
    return errors;
}

} // namespace

int main(int argc, char** argv) {
    ZrOs::restrictLibrarySearch();
    Console::useUtf8Output();
    std::string error;
    const std::optional<Options> options =
        parseOptions(Console::programArguments(argc, argv), error);
    if (!options || (options->gui && !kHasWindow)) {
        writeTerminalLine(stderr,
                          options ? "zrhost: built without Qt, so there is no --gui" : error);
        return ExitStatus::kUsage;
    }
    // The palette module makes its window only where an application runs, so
    // the window module (which makes the application) comes before anything
    // loads the palette.
    std::unique_ptr<WindowHost> window;
    if (options->gui && !(window = openWindowHost(error))) {
        writeTerminalLine(stderr, "zrhost: no window: " + error);
        return ExitStatus::kStartupFailed;
    }
    std::ifstream script;
    if (!options->fromStandardInput()) {
        script.open(ZrOs::pathFromUtf8(options->script));
        if (!script) {
            writeTerminalLine(stderr, "zrhost: cannot read " + options->script);
            return ExitStatus::kStartupFailed;
        }
    }

    for (const std::string& warning : ignoredEnvironmentFolders())
        writeTerminalLine(stderr, warning);
    ConsoleHost host(moduleFolders(*options));
    EntryPoint entry = startFramework();
    if (!entry)
        return ExitStatus::kStartupFailed;
    const int errors =
        runSession(*options, host, options->fromStandardInput() ? nullptr : &script, window.get());
    entry(ZrRx::kUnloadAppMsg, nullptr);

    if (errors > 0)
        std::printf("zrhost: %d error%s\n", errors, errors == 1 ? "" : "s");
    return ExitStatus::ofSession(errors);
}
