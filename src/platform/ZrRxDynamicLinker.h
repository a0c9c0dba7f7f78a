// ZrRxDynamicLinker.h - the host's module linker.
//
// Registered in the system registry under "DynamicLinker". A module registers
// itself at load with its application handle: unlockApplication lets the host
// unload it again, registerAppMDIAware declares that it works with several open
// documents. This class records every registration in call order, which is all
// the built-in host needs; a real host derives and does the work.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <vector>

class ZR_PARAMETER_API ZrRxDynamicLinker : public ZrRxObject {
    ZR_RX_DECLARE_MEMBERS(ZrRxDynamicLinker);

    enum class Registration { unlockApplication, registerAppMDIAware };
    struct Record {
        Registration registration;
        void* applicationHandle;
    };

    ZrRxDynamicLinker() = default;
    ZrRxDynamicLinker(const ZrRxDynamicLinker&) = delete;
    ZrRxDynamicLinker& operator=(const ZrRxDynamicLinker&) = delete;
    ~ZrRxDynamicLinker() override;

    virtual bool unlockApplication(void* applicationHandle);
    virtual bool registerAppMDIAware(void* applicationHandle);

    const std::vector<Record>& registrations() const { return mRegistrations; }
    void clearRegistrations() { mRegistrations.clear(); }

private:
    std::vector<Record> mRegistrations;
};
