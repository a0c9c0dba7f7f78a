/// @file
/// ZrHeapOperators.h - the host heap functions and the class-level operators that use them.
///
/// zrHeapAlloc and zrHeapFree are the host heap's own entry points; a null heap
/// names the host's default heap. ZrHeapOperators is an empty base that gives a
/// class its own operator new and delete on that heap, so that objects the host
/// may free are allocated where the host expects them.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <cstddef>

/// `size` bytes from `heap` (null for the default heap), or null when it has no storage.
ZR_PLATFORM_API void* zrHeapAlloc(void* heap, std::size_t size);
/// Gives storage of zrHeapAlloc() back to `heap`.
ZR_PLATFORM_API void zrHeapFree(void* heap, void* pointer);

/// An empty base class whose objects live on the host's default heap.
class ZR_PLATFORM_API ZrHeapOperators {
public:
    /// @{
    /// Throws std::bad_alloc when the heap has no storage, so that no object is
    /// ever built at a null address.
    static void* operator new(std::size_t size);
    static void* operator new[](std::size_t size);
    /// @}
    /// @{
    /// Gives the storage back with zrHeapFree() on the default heap.
    static void operator delete(void* pointer) noexcept;
    static void operator delete[](void* pointer) noexcept;
    /// @}
};
