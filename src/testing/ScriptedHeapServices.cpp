// ScriptedHeapServices.cpp - a host heap for tests that counts what it hands out and takes back.
#include <zrparameter/testing/ScriptedHeapServices.h>

#include <cstdlib>

namespace ZrTest {

void* ScriptedHeapServices::allocate(void* heap, std::size_t size) {
    sawNonNullHeap = sawNonNullHeap || heap;
    lastSize = size;
    if (failNext) {
        failNext = false;
        return nullptr;
    }
    ++allocations;
    lastAllocated = std::malloc(size ? size : 1);
    return lastAllocated;
}

void ScriptedHeapServices::release(void* heap, void* pointer) {
    sawNonNullHeap = sawNonNullHeap || heap;
    ++releases;
    lastReleased = pointer;
    std::free(pointer);
}

} // namespace ZrTest
