// FailingPlugin.cpp - a plug-in that answers its load message with an error.
#include <zrparameter/ZrParameters.h>

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    return message == ZrRx::kInitAppMsg ? 3 : ZrRx::kRetOK;
}
