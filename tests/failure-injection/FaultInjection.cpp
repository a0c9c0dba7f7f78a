// FaultInjection.cpp - the replaced allocation functions and the event counters.
#include "FaultInjection.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace FaultInjection {

namespace {

Kind gKind = Kind::Allocation;
// Events of gKind still to come, counting the one that fails.
long gCountdown = 0; // 0: disarmed
bool gFired = false;
// Counts only blocks from allocate(); memory taken through realloc is not in it.
std::atomic<long> gLive{0};

// True when this event of `kind` is the one to fail.
bool strikes(Kind kind) {
    if (gCountdown == 0 || gKind != kind)
        return false;
    // After arm(kind, 3) the countdown goes 3, 2, 1, and the third matching event brings it to 0
    // and strikes. That 0 also disarms, so allocations made while the failure is handled succeed.
    if (--gCountdown != 0)
        return false;
    gFired = true;
    return true;
}

void* allocate(std::size_t size) {
    if (strikes(Kind::Allocation))
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for a failure here.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    ++gLive;
    return block;
}

void release(void* block) noexcept {
    if (!block)
        return;
    --gLive;
    std::free(block);
}

} // namespace

void arm(Kind kind, long count) {
    gKind = kind;
    gCountdown = count;
    // Cleared so that disarm() reports on this arming alone.
    gFired = false;
}

bool disarm() {
    gCountdown = 0;
    return gFired;
}

void throwPoint() {
    if (strikes(Kind::Throw))
        throw InjectedFault();
}

long liveAllocations() {
    return gLive.load();
}

// realloc that the framework's byte-copied arrays grow through.
void* reallocate(void* block, std::size_t size) {
    using Realloc = void* (*)(void*, std::size_t);
    // RTLD_NEXT finds the realloc behind this one; calling realloc by name would come straight
    // back here.
    static const auto next = reinterpret_cast<Realloc>(dlsym(RTLD_NEXT, "realloc"));
    // The old block stays valid and untouched, as after a real realloc failure. Size 0 is not
    // counted.
    if (size != 0 && strikes(Kind::Allocation))
        return nullptr;
    return next(block, size);
}

} // namespace FaultInjection

extern "C" void* realloc(void* block, std::size_t size) {
    return FaultInjection::reallocate(block, size);
}

void* operator new(std::size_t size) {
    return FaultInjection::allocate(size);
}
void* operator new[](std::size_t size) {
    return FaultInjection::allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the process, so the injected bad_alloc
    // becomes null.
    try {
        return FaultInjection::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return FaultInjection::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept {
    FaultInjection::release(block);
}
void operator delete[](void* block) noexcept {
    FaultInjection::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    FaultInjection::release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    FaultInjection::release(block);
}
