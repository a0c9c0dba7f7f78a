// Options.h - zrhost's command line.
//
// Usage: zrhost [--gui [--screenshot PNG]] [--module-path FOLDERS] [--plugin FILE]...
// [--trust-script]
//               [script | -]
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
//   --trust-script lets a session read from a file or a pipe `load` a plug-in
//                  by its path; without it such a session loads only plain file
//                  names from the module folders, so running someone else's
//                  script runs no code from elsewhere.
//   script         the session's commands; without it, or with "-", standard input.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
    bool gui = false;
    std::string screenshot;
    // Set by --module-path; otherwise the program's own folders are searched.
    std::optional<std::string> modulePath;
    std::vector<std::string> plugins;
    bool trustScript = false;
    // Empty or "-" for standard input.
    std::string script;

    bool fromStandardInput() const { return script.empty() || script == "-"; }
    // Whether the session's `load` may open a path. The user's own typing may;
    // a file or a pipe only with --trust-script. `typed`: the session is read
    // from a terminal, or from the window's command line with no script first.
    bool sessionLoadsPaths(bool typed) const { return trustScript || typed; }
};

extern const char* const kUsage;

// The options of `arguments` (argv[0] first, UTF-8); nullopt with `error`
// filled when they are not a valid command line.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);
