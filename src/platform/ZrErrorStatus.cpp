// ZrErrorStatus.cpp - names of the host's status values.
#include <zrparameter/platform/ZrErrorStatus.h>

#include <cstdio>

namespace Zrk {

const char* statusName(ErrorStatus status) {
    switch (status) {
    case statusOk:
        return "statusOk";
    case statusNotImplemented:
        return "statusNotImplemented";
    case statusNotApplicable:
        return "statusNotApplicable";
    case statusException:
        return "statusException";
    case statusInvalidInput:
        return "statusInvalidInput";
    case statusNullObjectId:
        return "statusNullObjectId";
    case statusNullItem:
        return "statusNullItem";
    case statusNoSuchProperty:
        return "statusNoSuchProperty";
    case statusDuplicateProperty:
        return "statusDuplicateProperty";
    case statusEmptyList:
        return "statusEmptyList";
    case statusNoHighlightTarget:
        return "statusNoHighlightTarget";
    case statusNoDocument:
        return "statusNoDocument";
    case statusNoActiveCollection:
        return "statusNoActiveCollection";
    case statusUntypedValue:
        return "statusUntypedValue";
    case statusNotSupported:
        return "statusNotSupported";
    case statusNullArgument:
        return "statusNullArgument";
    case statusInvalidObjectId:
        return "statusInvalidObjectId";
    case statusLockAlreadyAttempted:
        return "statusLockAlreadyAttempted";
    }
    // Statuses a host or a plug-in passes through; named by number, in a buffer
    // per thread so that concurrent callers do not overwrite each other.
    thread_local char unnamed[24];
    std::snprintf(unnamed, sizeof unnamed, "status%d", static_cast<int>(status));
    return unnamed;
}

} // namespace Zrk
