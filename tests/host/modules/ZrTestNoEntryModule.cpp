// ZrTestNoEntryModule.cpp - a module without an entry point of its own.
//
// It uses the framework library, so the library's own zrrxEntryPoint is within
// reach of a symbol search that follows the module's dependencies.
#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/platform/ZrString.h>

ZR_MODULE_EXPORT int zrTestNoEntryLength(const wchar_t* text) {
    return static_cast<int>(ZrString(text).toUtf8().size());
}
