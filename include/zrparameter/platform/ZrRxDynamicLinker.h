/// @file
/// ZrRxDynamicLinker.h - the host's module linker.
///
/// Registered in the system registry under "DynamicLinker". A module registers
/// itself at load with its application handle: unlockApplication lets the host
/// unload it again, registerAppMDIAware declares that it works with several open
/// documents. This class records every registration in call order, which is all
/// the built-in host needs; a real host derives and does the work.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <vector>

/// The host's module linker, found in the system registry under "DynamicLinker".
class ZR_PLATFORM_API ZrRxDynamicLinker : public ZrRxObject {
    ZR_RX_DECLARE_MEMBERS(ZrRxDynamicLinker);

    /// Which registration call a Record stands for.
    enum class Registration {
        unlockApplication,  ///< unlockApplication()
        registerAppMDIAware ///< registerAppMDIAware()
    };
    /// One registration call, as recorded.
    struct Record {
        Registration registration; ///< The call.
        void* applicationHandle;   ///< The module's application handle.
    };

    /// A linker with no registration.
    ZrRxDynamicLinker() = default;
    ZrRxDynamicLinker(const ZrRxDynamicLinker&) = delete;
    ZrRxDynamicLinker& operator=(const ZrRxDynamicLinker&) = delete;
    ~ZrRxDynamicLinker() override;

    /// Lets the host unload the module again; this class records the call and answers
    /// true.
    virtual bool unlockApplication(void* applicationHandle);
    /// Declares that the module works with several open documents; this class records
    /// the call and answers true.
    virtual bool registerAppMDIAware(void* applicationHandle);

    /// The registrations in call order.
    const std::vector<Record>& registrations() const { return mRegistrations; }
    /// Forgets the recorded registrations.
    void clearRegistrations() { mRegistrations.clear(); }

private:
    std::vector<Record> mRegistrations;
};
