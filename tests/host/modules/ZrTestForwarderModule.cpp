// ZrTestForwarderModule.cpp - a Windows module whose zrrxEntryPoint is an export
// forwarder to the framework library's (ZrTestForwarderModule.def): it has no
// entry point of its own, although GetProcAddress finds one in it.
#include <zrparameter/module/ZrModuleExport.h>

ZR_MODULE_EXPORT int zrTestForwarderMarker() {
    return 1;
}
