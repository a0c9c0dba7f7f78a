// ZrTestModule.cpp - a runtime-extension module that counts the messages it is sent.
// While ZR_TEST_MODULE_REFUSES is set it answers its load message with an error.
#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <cstdlib>

namespace {
int gLoadMessages = 0;
void* gApplicationHandle = nullptr;
} // namespace

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void* applicationHandle) {
    if (message == ZrRx::kInitAppMsg) {
        if (std::getenv("ZR_TEST_MODULE_REFUSES"))
            return ZrRx::kRetError;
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
