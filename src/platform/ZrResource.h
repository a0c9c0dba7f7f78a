// ZrResource.h - a resource module handle as the host's string loading takes it.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

class ZR_PARAMETER_API ZrRxResourceInstance {
public:
    explicit ZrRxResourceInstance(HMODULE module = nullptr) : mModule(module) {}
    HMODULE moduleHandle() const { return mModule; }
    bool isNull() const { return mModule == nullptr; }

private:
    HMODULE mModule;
};
