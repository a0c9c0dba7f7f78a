/// @file
/// ZrErrorStatus.h - the host's status enumeration and the host-call success code.
///
/// Almost every operation of the framework answers one of these values. The framework
/// throws nothing of its own; what plug-in code throws, and std::bad_alloc, pass through
/// it to the caller (see ZrParameter.h).
///
/// **Two success codes.** statusOk (0) is the success of every Zrk::ErrorStatus result:
/// the framework's operations, its hooks and the palette's. The host's formatting,
/// parsing and system-variable functions (zrdbRToS(), zrdbAngToS(), zrdbDisToF(),
/// zredGetVar()) are older C-style calls with result codes of their own: they answer an
/// `int`, hostCallOk (5100) on success and another code (hostCallFailed from the built-in
/// host) otherwise. Test each result against its own code: a host call that answers 0 has
/// not succeeded.
#pragma once

#include <zrparameter/platform/ZrExport.h>

/// The host's status values and their names.
namespace Zrk {

/// The host's status enumeration: statusOk for success, any other value for a refusal
/// or failure. A veto hook's own status reaches the caller unchanged.
enum ErrorStatus : int {
    statusOk = 0,                   ///< Success, or nothing to do.
    statusNotImplemented = 1,       ///< A default hook, or no palette host installed.
    statusNotApplicable = 2,        ///< The default group hooks of a parameter refuse.
    statusInvalidInput = 3,         ///< Entry not found, empty name, text that does not parse.
    statusException = 7,            ///< An exception ended the operation; it reaches the caller.
    statusNullObjectId = 16,        ///< A null object id.
    statusNullItem = 20,            ///< A null parameter handed to a collection.
    statusNoSuchProperty = 22,      ///< No property of that name.
    statusDuplicateProperty = 23,   ///< A property of that name exists already.
    statusEmptyList = 24,           ///< Removal from an empty reactor list.
    statusNoHighlightTarget = 93,   ///< The parameter names no object to highlight.
    statusNoDocument = 330,         ///< A lock asked for no database or no document.
    statusNoActiveCollection = 340, ///< The manager has no active collection.
    statusUntypedValue = 374,       ///< The variant has no type.
    statusNotSupported = 431,       ///< Operation or value type not supported.
    statusNullArgument = 506,       ///< A null pointer argument.
    statusInvalidObjectId = 600,    ///< An object id that is not null but not valid.
    statusLockAlreadyAttempted = 20051, ///< A document-lock object already used.
};

} // namespace Zrk

/// Success answer of the host's formatting and parsing functions.
/// Not a Zrk::ErrorStatus: compare the `int` those functions answer with it.
inline constexpr int hostCallOk = 5100;
/// The answer of those functions when the call fails, as the built-in host gives it.
inline constexpr int hostCallFailed = -5001;

namespace Zrk {
/// The status's name ("statusOk", ...), or "status<number>" for a value the
/// framework does not name.
ZR_PLATFORM_API const char* statusName(ErrorStatus status);
} // namespace Zrk
