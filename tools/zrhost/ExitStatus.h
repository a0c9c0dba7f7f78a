// ExitStatus.h - what zrhost's exit status tells the program that ran it.
//
//   0       a clean session
//   1..63   that many bad lines and plug-ins that did not load (63 for 63 or more)
//   64      a usage error: an unknown option, a missing value, --screenshot
//           without --gui, --gui where zrhost has no window
//   69      start-up failed: the script cannot be read, the framework library
//           cannot be opened or has another interface version, the window cannot open
// The numbers of the two failures are those of BSD's sysexits (EX_USAGE, EX_UNAVAILABLE).
#pragma once

namespace ExitStatus {

inline constexpr int kClean = 0;
inline constexpr int kMostErrors = 63;
inline constexpr int kUsage = 64;
inline constexpr int kStartupFailed = 69;

// The status of a session that ended with `errors` errors.
constexpr int ofSession(int errors) {
    return errors > kMostErrors ? kMostErrors : errors;
}

} // namespace ExitStatus
