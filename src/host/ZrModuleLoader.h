/// @file
/// ZrModuleLoader.h - how the built-in host loads runtime-extension modules.
///
/// A module is looked for only where the host is told: the folders of the search
/// path set by the program (setModuleSearchPath), then those of the environment
/// variable ZR_MODULE_PATH (colon-separated). With neither, nothing is loaded, so
/// that a test program never picks up a module lying beside it by accident.
/// Loading opens the file and sends it the load message through its exported
/// zrrxEntryPoint(1, handle); a module is loaded once.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <string>
#include <vector>

namespace ZrHost {

/// Colon-separated folders searched before ZR_MODULE_PATH; empty clears it.
ZR_PARAMETER_API void setModuleSearchPath(const std::string& folders);

/// Whether loadModuleByName() has loaded the module of that file name.
ZR_PARAMETER_API bool isModuleLoadedByName(const wchar_t* moduleName);
/// Finds, opens and starts the module; false when it is not found or will not open.
/// Only a bare file name is looked for (a name with a '/' gives false). A module loaded
/// already answers true at once. The load message goes only to the module's own
/// zrrxEntryPoint, and a module without one is still loaded. Modules are never unloaded.
ZR_PARAMETER_API bool loadModuleByName(const wchar_t* moduleName);
/// The operating system's handle of a loaded module, or null.
ZR_PARAMETER_API void* loadedModuleHandle(const wchar_t* moduleName);

/// The folders a module is looked for in, in order: the search path's, then
/// ZR_MODULE_PATH's. A host that loads modules of its own looks in the same places.
ZR_PARAMETER_API std::vector<std::string> moduleSearchFolders();
/// The folders named by ZR_MODULE_PATH, in order; empty entries are skipped.
ZR_PARAMETER_API std::vector<std::string> environmentModuleFolders();

} // namespace ZrHost
