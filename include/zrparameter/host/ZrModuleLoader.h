/// @file
/// ZrModuleLoader.h - how the built-in host loads runtime-extension modules.
///
/// A module is looked for only where the host is told: the folders of the search
/// path set by the program (setModuleSearchPath), then those of the environment
/// variable ZR_MODULE_PATH. Both are lists of folders separated by ';' on Windows
/// and by ':' elsewhere (ZrOs::kPathListSeparator). With neither, nothing is
/// loaded, so that a test program never picks up a module lying beside it by
/// accident.
///
/// A module name must be a plain file name: no folder, no drive or root, no slash
/// or backslash on any system, and not "." or "..", so that a name can never reach a
/// file outside the search path. Loading opens the file and sends the load
/// message through the module's own exported zrrxEntryPoint(1, handle); a file
/// that exports none of its own is opened but not started. A module is loaded
/// once: asking again answers true and changes nothing.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <filesystem>
#include <vector>

namespace ZrHost {

/// Folders searched before ZR_MODULE_PATH, as a list in the system's own
/// encoding and with its separator (see above); empty clears it.
ZR_PLATFORM_API void setModuleSearchPath(const std::filesystem::path::string_type& folders);

/// Whether loadModuleByName() has loaded the module of that file name.
ZR_PLATFORM_API bool isModuleLoadedByName(const wchar_t* moduleName);
/// Finds, opens and starts the module; false when it is not found or will not open.
/// Only a plain file name is looked for (isPlainFileName(); any other gives false). A
/// module loaded already answers true at once. The load message goes only to the
/// module's own zrrxEntryPoint, and a module without one is still loaded. Modules are
/// never unloaded.
ZR_PLATFORM_API bool loadModuleByName(const wchar_t* moduleName);
/// The operating system's handle of a loaded module, or null.
ZR_PLATFORM_API void* loadedModuleHandle(const wchar_t* moduleName);

/// True for a plain file name, the only kind of module name that is looked for:
/// not empty, not "." or "..", and without a slash, a backslash or a colon.
ZR_PLATFORM_API bool isPlainFileName(const wchar_t* name);

/// The folders a module is looked for in, in order: the search path's, then
/// ZR_MODULE_PATH's. A host that loads modules of its own looks in the same places.
ZR_PLATFORM_API std::vector<std::filesystem::path> moduleSearchFolders();
/// The folders named by ZR_MODULE_PATH, in order; empty entries are skipped.
ZR_PLATFORM_API std::vector<std::filesystem::path> environmentModuleFolders();

} // namespace ZrHost
