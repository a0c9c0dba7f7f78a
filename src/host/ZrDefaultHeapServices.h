// ZrDefaultHeapServices.h - the built-in host's heap: the C allocator.
#pragma once

#include <zrparameter/platform/ZrHost.h>

namespace ZrHost {

class ZR_PARAMETER_API DefaultHeapServices : public HeapServices {
public:
    void* allocate(void* heap, std::size_t size) override;
    void release(void* heap, void* pointer) override;
};

} // namespace ZrHost
