// ZrHeapOperators.cpp - the host heap functions and the class-level operators that use them.
#include <zrparameter/platform/ZrHeapOperators.h>

#include <zrparameter/platform/ZrHost.h>

#include <new>

// Routes class-level new and delete through the installed heap services, with null as the heap
// argument. The services are looked up on each call, so those that allocated a block must still be
// installed when it is released.
void* zrHeapAlloc(void* heap, std::size_t size) {
    return ZrHost::heap().allocate(heap, size);
}

void zrHeapFree(void* heap, void* pointer) {
    ZrHost::heap().release(heap, pointer);
}

namespace {

void* allocateOrThrow(std::size_t size) {
    void* pointer = zrHeapAlloc(nullptr, size);
    // A throwing operator new must not return null.
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

} // namespace

void* ZrHeapOperators::operator new(std::size_t size) {
    return allocateOrThrow(size);
}

void* ZrHeapOperators::operator new[](std::size_t size) {
    return allocateOrThrow(size);
}

void ZrHeapOperators::operator delete(void* pointer) noexcept {
    zrHeapFree(nullptr, pointer);
}

void ZrHeapOperators::operator delete[](void* pointer) noexcept {
    zrHeapFree(nullptr, pointer);
}
