// Startup.h - zrhost's start-up: where modules are looked for, the framework
// module's handshake and load message, and the window module for --gui.
#pragma once

#include "Options.h"
#include "WindowHost.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using EntryPoint = int (*)(int, void*);
using ApiVersion = int (*)(int);

// Asks a module's zrrxGetApiVersion for its interface version and ends the
// handshake, so that a later loader starts afresh. Empty when it is this host's
// (ZrRx::kApiVersion); otherwise says which one the module has instead. The
// framework's and every plug-in's version that exports one are checked by it.
std::string interfaceVersionMismatch(ApiVersion version);

// The module folders as a list in the system's own form: those of
// --module-path, made absolute, or else the program's own folder and the
// installed module folder beside it; for --gui the "qt" folder beside each of
// the latter first. With no --module-path and the program's folder unknown
// (`own` nullopt), none.
std::filesystem::path::string_type moduleFolders(const Options& options);
std::filesystem::path::string_type moduleFolders(const Options& options,
                                                 const std::optional<std::filesystem::path>& own);

// A warning for each folder of ZR_MODULE_PATH that is not absolute, which the
// module loader passes over: a module is never looked for relative to the
// folder the host happens to run in.
std::vector<std::string> ignoredEnvironmentFolders();

// Opens the framework's library, checks its interface version and sends the
// load message; null, after saying why on standard error, when it cannot.
EntryPoint startFramework();

// Whether this build has a window (it was built with Qt).
#if defined(ZRHOST_WINDOW_MODULE)
inline constexpr bool kHasWindow = true;
#else
inline constexpr bool kHasWindow = false;
#endif

// Opens the window module beside the program (or in the installed tree) and
// makes its host; null with `why` filled when there is none or it cannot start.
std::unique_ptr<WindowHost> openWindowHost(std::string& why);
