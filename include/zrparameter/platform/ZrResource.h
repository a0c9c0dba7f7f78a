/// @file
/// ZrResource.h - a resource module handle as the host's string loading takes it.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

/// A resource module handle for ZrString::loadString(); it owns nothing.
class ZR_PLATFORM_API ZrRxResourceInstance {
public:
    /// Wraps `module`, which may be null.
    explicit ZrRxResourceInstance(HMODULE module = nullptr) : mModule(module) {}
    /// The wrapped handle.
    HMODULE moduleHandle() const { return mModule; }
    /// True for a null handle.
    bool isNull() const { return mModule == nullptr; }

private:
    HMODULE mModule;
};
