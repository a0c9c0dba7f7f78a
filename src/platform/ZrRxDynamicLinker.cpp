// ZrRxDynamicLinker.cpp - the host's module linker.
#include <zrparameter/platform/ZrRxDynamicLinker.h>

// Appends one record per call to a single list that both methods share, so the order between the
// two kinds is kept; a null or repeated handle is recorded too.
ZR_RX_DEFINE_MEMBERS(ZrRxDynamicLinker, ZrRxObject)

ZrRxDynamicLinker::~ZrRxDynamicLinker() = default;

bool ZrRxDynamicLinker::unlockApplication(void* applicationHandle) {
    mRegistrations.push_back({Registration::unlockApplication, applicationHandle});
    return true;
}

bool ZrRxDynamicLinker::registerAppMDIAware(void* applicationHandle) {
    mRegistrations.push_back({Registration::registerAppMDIAware, applicationHandle});
    return true;
}
