// ZrDefaultHeapServices.cpp - the built-in host's heap: the C allocator.
#include <zrparameter/host/ZrDefaultHeapServices.h>

#include <cstdlib>
#include <new>

namespace ZrHost {

void* DefaultHeapServices::allocate(void*, std::size_t size) {
    void* pointer = std::malloc(size ? size : 1);
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

void DefaultHeapServices::release(void*, void* pointer) {
    std::free(pointer);
}

} // namespace ZrHost
