/// @file
/// ZrDefaultHeapServices.h - the built-in host's heap: the C allocator.
#pragma once

#include <zrparameter/platform/ZrHost.h>

namespace ZrHost {

/// The built-in host's heap, installed unless a program installs its own; the heap
/// argument is not used.
class ZR_PLATFORM_API DefaultHeapServices : public HeapServices {
public:
    void* allocate(void* heap, std::size_t size) override;
    void release(void* heap, void* pointer) override;
};

} // namespace ZrHost
