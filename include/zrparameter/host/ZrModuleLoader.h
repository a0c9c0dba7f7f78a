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
#include <optional>
#include <string>
#include <vector>

namespace ZrHost {

/// Folders searched before ZR_MODULE_PATH, as a list in the system's own
/// encoding and with its separator (see above); empty clears it.
ZR_PLATFORM_API void setModuleSearchPath(const std::filesystem::path::string_type& folders);

/// Whether loadModuleByName() has loaded the module of that file name.
ZR_PLATFORM_API bool isModuleLoadedByName(const wchar_t* moduleName);
/// Finds, opens and starts the module; false when it is not found, will not open or
/// answers its load message with an error (it is then closed again, and a later call
/// tries anew, as it is when the load message throws; the exception goes on).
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

/// Whether locateModuleFile() takes a name with a folder in it.
enum class NamesWithFolders {
    refused, ///< only plain file names: what the framework asks for by name
    taken,   ///< also a path the user gave: a plug-in file, a resource library
};

/// Finds a module file: the one rule of the built-in host and its programs.
/// - A plain file name (isPlainFileName()) is looked for in `folders` in their
///   order; the first folder that holds a regular file of that name wins.
/// - Folders that do not start at a root ("mods", ".", "C:mods") are skipped: a
///   module is never looked for relative to whatever the current folder happens
///   to be.
/// - Any other name is refused, unless `names` is NamesWithFolders::taken: then a
///   regular file there is answered as an absolute path, made so once here, so
///   that the file checked is the file that is opened.
/// - The file found is refused when it, the folder it really lies in or the
///   folder it was found in is an untrusted place (ZrOs::untrustedPlace(): one
///   that others may write to); the search then ends, and `refusal`, when
///   given, says which place and why.
/// Answers nullopt when nothing is found or the file is refused.
ZR_PLATFORM_API std::optional<std::filesystem::path> locateModuleFile(
    const std::filesystem::path& name, const std::vector<std::filesystem::path>& folders,
    NamesWithFolders names = NamesWithFolders::refused, std::string* refusal = nullptr);

/// The folders a module is looked for in, in order: the search path's, then
/// ZR_MODULE_PATH's. A host that loads modules of its own looks in the same places.
ZR_PLATFORM_API std::vector<std::filesystem::path> moduleSearchFolders();
/// The folders named by ZR_MODULE_PATH, in order; empty entries are skipped.
ZR_PLATFORM_API std::vector<std::filesystem::path> environmentModuleFolders();

} // namespace ZrHost
