// ScriptedHeapServices.h - a host heap for tests that counts what it hands out and takes back.
#pragma once

#include <zrparameter/platform/ZrHost.h>

#include <cstddef>

namespace ZrTest {

// Serves storage from the C allocator and records every call; with `failNext`
// set, the next allocation answers null.
class ScriptedHeapServices : public ZrHost::HeapServices {
public:
    void* allocate(void* heap, std::size_t size) override;
    void release(void* heap, void* pointer) override;

    int allocations = 0;
    int releases = 0;
    std::size_t lastSize = 0;
    void* lastAllocated = nullptr;
    void* lastReleased = nullptr;
    bool sawNonNullHeap = false;
    bool failNext = false;
};

} // namespace ZrTest
