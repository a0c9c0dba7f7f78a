/// @file
/// ZrDefaultRuntimeServices.h - the built-in host's runtime services.
///
/// The system registry holds one module linker (a ZrRxDynamicLinker that records
/// registrations) under "DynamicLinker". isModuleLoaded and loadModule load
/// runtime-extension modules as ZrModuleLoader.h describes.
///
/// loadLibrary is the stand-in of LoadLibraryExW for resource modules: it opens
/// a string table file (format in ZrStringTable.h) and answers an opaque handle
/// to it; the file handle and the flags are not used. A name with a '/' is taken
/// as a path. Any other name is looked for, in this order, in each folder of the
/// environment variable ZR_MODULE_PATH (folders separated by ':'; empty entries
/// are skipped) and then in the folder of the ZrParameter library itself. Opening
/// the same file again answers the same handle; tables are never released, as
/// resource modules are never closed. Missing or unreadable files give null.
///
/// loadString reads from such a table; a null handle, a handle that is not a
/// table, or a missing id gives false and leaves the text unchanged.
#pragma once

#include <zrparameter/platform/ZrHost.h>

namespace ZrHost {

/// The built-in host's runtime services, installed unless a program installs its own.
class ZR_PARAMETER_API DefaultRuntimeServices : public RuntimeServices {
public:
    ZrRxDictionary* systemRegistry() override;
    bool isModuleLoaded(const wchar_t* moduleName) override;
    bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) override;
    HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) override;
    bool loadString(HMODULE module, unsigned int id, ZrString& text) override;
    [[noreturn]] void abort(const wchar_t* message) override;
};

} // namespace ZrHost
