// ZrErrorStatus.h - the host's status enumeration and the host-call success code.
//
// Almost every operation of the framework answers one of these values; nothing throws.
#pragma once

#include <zrparameter/platform/ZrExport.h>

namespace Zrk {

enum ErrorStatus : int {
    statusOk = 0,
    statusNotImplemented = 1,
    statusNotApplicable = 2,
    statusInvalidInput = 3,
    statusNullObjectId = 16,
    statusNullItem = 20,
    statusNoSuchProperty = 22,
    statusDuplicateProperty = 23,
    statusEmptyList = 24,
    statusNoHighlightTarget = 93,
    statusNoDocument = 330,
    statusNoActiveCollection = 340,
    statusUntypedValue = 374,
    statusNotSupported = 431,
    statusNullArgument = 506,
    statusInvalidObjectId = 600,
    statusLockAlreadyAttempted = 20051,
};

} // namespace Zrk

// Success answer of the host's formatting and parsing functions.
inline constexpr int hostCallOk = 5100;
// The answer of those functions when the call fails.
inline constexpr int hostCallFailed = -5001;

namespace Zrk {
// The status's name ("statusOk", ...), or "status<number>" for a value the
// framework does not name.
ZR_PARAMETER_API const char* statusName(ErrorStatus status);
} // namespace Zrk
