// FaultInjection.h - fails the N-th allocation or makes the N-th plug-in callback throw.
//
// The program that links FaultInjection.cpp gets a replaced global operator new
// and a realloc that passes through to the C library's (or the sanitizer's). Once
// armed with a count, the event of that number fails once: an allocation with
// std::bad_alloc (a null from realloc), a throw point with InjectedFault. Test
// doubles call throwPoint() in every callback the framework makes into plug-in
// code. Counting starts at arm() and stops at disarm().
#pragma once

#include <cstddef>
#include <stdexcept>

namespace FaultInjection {

enum class Kind { Allocation, Throw };

// What a throwing test double throws.
class InjectedFault : public std::runtime_error {
public:
    InjectedFault() : std::runtime_error("injected fault") {}
};

// Fails the `count`-th event of `kind` from now (1 = the next one).
void arm(Kind kind, long count);
// Stops counting; true when the armed event happened.
bool disarm();
// A plug-in callback: throws InjectedFault when it is the armed one.
void throwPoint();
// Blocks made by operator new and not yet deleted.
long liveAllocations();

} // namespace FaultInjection
