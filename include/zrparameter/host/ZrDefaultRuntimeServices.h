/// @file
/// ZrDefaultRuntimeServices.h - the built-in host's runtime services.
///
/// The system registry holds one module linker (a ZrRxDynamicLinker that records
/// registrations) under "DynamicLinker"; both are freed when the process exits, and
/// systemRegistry() answers null from then on. isModuleLoaded and loadModule load
/// runtime-extension modules as ZrModuleLoader.h describes.
///
/// loadLibrary stands for LoadLibraryExW with resource modules. A name with a
/// folder in it is taken as a path. Any other name is looked for, in this order,
/// in the folder of the ZrParameter library itself and then in each folder of
/// the environment variable ZR_MODULE_PATH (a list as in ZrModuleLoader.h), so
/// that no folder on that path replaces the framework's own strings. Files are
/// found by ZrHost::locateModuleFile(), which refuses untrusted places. Missing
/// files give null.
///   - On Windows the file is a resource-only DLL, opened with LoadLibraryExW
///     and the flags given (the framework maps it as an image resource, so none
///     of its code runs); loadString reads it with LoadStringW.
///   - Elsewhere the file is a string table (format in ZrStringTable.h) and the
///     answer an opaque handle to it; the file handle and the flags are not used.
///     A file over 16 MiB is refused (null), and a text longer than 65535
///     characters, more than a string resource holds, is no entry.
///
/// On both, opening the same file again answers the same handle; modules are
/// never released, as resource modules are never closed.
/// Both are built from one UTF-8 source (src/module/resources/ZrParameterRes.txt).
///
/// loadString reads from such a module; a null handle, a handle that is not a
/// module, or a missing id gives false and leaves the text unchanged.
///
/// **The string-table format**, of a plug-in's own resource module as of the
/// framework's: a UTF-8 text file, one entry a line,
///
/// ```
/// # comment
/// 101<TAB>The width must be positive.
/// 102<TAB>First line\nsecond line
/// ```
///
/// The id is a decimal number from 0 to 65535 (the range of Windows string
/// resources, which are built from the same source). Blank lines and lines whose
/// first non-blank character is '#' are comments. In the text, `\n` stands for a
/// line break, `\t` for a tab and `\\` for a backslash; any other backslash is
/// kept as it stands. A trailing carriage return is dropped. Lines without a
/// tab, with a malformed id or with an empty text (which a string resource cannot
/// hold) are skipped; a later line for the same id replaces an earlier one. The
/// CMake function zr_add_resource_module() of the source tree
/// (cmake/ZrResourceModule.cmake) builds the Windows DLL or copies the table
/// from such a file. A plug-in opens its module with loadPluginResourceModule()
/// and reads it with ZrString::loadString().
#pragma once

#include <zrparameter/platform/ZrHost.h>

namespace ZrHost {

/// The built-in host's runtime services, installed unless a program installs its own.
class ZR_PLATFORM_API DefaultRuntimeServices : public RuntimeServices {
public:
    ZrRxDictionary* systemRegistry() override;
    bool isModuleLoaded(const wchar_t* moduleName) override;
    bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) override;
    HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) override;
    bool loadString(HMODULE module, unsigned int id, ZrString& text) override;
    [[noreturn]] void abort(const wchar_t* message) override;
};

/// Opens a plug-in's own resource module `name`, a plain file name (see
/// isPlainFileName() in ZrModuleLoader.h; anything else gives null): first in the
/// folder of the module file that holds `anchor`, then where runtime().loadLibrary()
/// looks for a plain name. `anchor` is the address of an object or function of the
/// plug-in that no other module can stand in for, such as a variable in an
/// unnamed namespace. Null when neither place has the file.
///
/// ```cpp
/// namespace { const char gAnchor = 0; }
/// ZrRxResourceInstance strings(ZrHost::loadPluginResourceModule(&gAnchor, L"MyRes.dll"));
/// ```
ZR_PLATFORM_API HMODULE loadPluginResourceModule(const void* anchor, const wchar_t* name);

} // namespace ZrHost
