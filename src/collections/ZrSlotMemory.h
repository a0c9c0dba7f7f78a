// ZrSlotMemory.h - zeroed memory for the slots of a large lookup table.
//
// A table that is looked up at random touches a new page with nearly every
// probe; past a few megabytes the address translations alone miss the caches.
// On Linux a block of at least kHugeBytes is therefore mapped on its own and
// offered huge pages (2 MiB each), which the kernel hands out zeroed; any other
// block, and a mapping that fails, comes from operator new and is zeroed here.
// Either way the block starts on a cache line, so that a bucket of slots fills
// one line.
//
// Internal to the framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

class ZrSlotMemory {
public:
    // The size of one huge page, and the least block that is offered them.
    static constexpr std::size_t kHugeBytes = std::size_t{2} << 20;
    // The alignment of every block: a cache line.
    static constexpr std::size_t kLineBytes = 64;

    // `bytes` zeroed bytes; throws std::bad_alloc when memory runs out.
    explicit ZrSlotMemory(std::size_t bytes) : mBytes(bytes) {
        mpBlock = mapped(bytes);
        if (mpBlock) {
            mMapped = true;
            mpData = mpBlock;
            return;
        }
        // Plain operator new with room to align, so that an allocator that
        // replaces it (a fault sweep) also serves these blocks.
        mpBlock = ::operator new(bytes + kLineBytes - 1);
        const auto start = reinterpret_cast<std::uintptr_t>(mpBlock);
        mpData = reinterpret_cast<void*>((start + kLineBytes - 1) & ~(kLineBytes - 1));
        std::memset(mpData, 0, bytes);
    }
    ~ZrSlotMemory() {
        if (mMapped)
            unmap(mpBlock, mBytes);
        else
            ::operator delete(mpBlock);
    }
    ZrSlotMemory(const ZrSlotMemory&) = delete;
    ZrSlotMemory& operator=(const ZrSlotMemory&) = delete;

    void* data() const { return mpData; }

private:
#if defined(__linux__)
    // A mapping of `bytes` that starts on a huge-page boundary, so that every
    // whole huge page of it can be one; null when the block is small or the
    // mapping fails. The unaligned ends of a larger mapping are given back.
    static void* mapped(std::size_t bytes) {
        if (bytes < kHugeBytes)
            return nullptr;
        const std::size_t reserved = bytes + kHugeBytes;
        void* area =
            mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(area);
        const std::uintptr_t aligned = (start + kHugeBytes - 1) & ~(kHugeBytes - 1);
        if (aligned > start)
            munmap(area, aligned - start);
        const std::uintptr_t end = start + reserved;
        const std::uintptr_t used = aligned + bytes;
        if (end > used)
            munmap(reinterpret_cast<void*>(used), end - used);
        void* block = reinterpret_cast<void*>(aligned);
        madvise(block, bytes, MADV_HUGEPAGE); // only a hint: without it the block still works
        return block;
    }
    static void unmap(void* block, std::size_t bytes) {
        munmap(block, bytes);
    }
#else
    static void* mapped(std::size_t) {
        return nullptr;
    }
    static void unmap(void*, std::size_t) {}
#endif

    std::size_t mBytes;
    void* mpBlock = nullptr; // as allocated
    void* mpData = nullptr;  // from the first cache line of the block on
    bool mMapped = false;
};
