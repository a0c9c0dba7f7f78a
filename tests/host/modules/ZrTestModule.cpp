// ZrTestModule.cpp - a runtime-extension module that counts the messages it is sent.
#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/platform/ZrModuleMessages.h>

namespace {
int gLoadMessages = 0;
void* gApplicationHandle = nullptr;
} // namespace

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void* applicationHandle) {
    if (message == ZrRx::kInitAppMsg) {
        ++gLoadMessages;
        gApplicationHandle = applicationHandle;
    }
    return ZrRx::kRetOK;
}

ZR_MODULE_EXPORT int zrTestModuleLoadMessages() {
    return gLoadMessages;
}

ZR_MODULE_EXPORT void* zrTestModuleApplicationHandle() {
    return gApplicationHandle;
}

// An address inside this module, as a plug-in hands it to find its resources.
ZR_MODULE_EXPORT const void* zrTestModuleAnchor() {
    return &gLoadMessages;
}
