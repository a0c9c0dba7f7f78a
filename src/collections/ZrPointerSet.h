// ZrPointerSet.h - a set of parameter pointers, for the one-pass list operations
// of collections and the manager.
//
// Internal to the framework.
#pragma once

#include <zrparameter/platform/ZrArray.h>

#include <cstdint>
#include <vector>

#if defined(_MSC_VER)
#include <xmmintrin.h>
#endif

class ZrParameter;

namespace ZrPointerSetDetail {

// Asks the processor to start loading `address`; only a hint.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
#else
    (void)address;
#endif
}

} // namespace ZrPointerSetDetail

// A set of pointers: an open-addressed table with linear probing, at
// most half full, so that filling it and every lookup cost constant time. Pointer
// values only are compared: the objects may be gone.
class ZrPointerSet {
public:
    // Lookups this many entries ahead are announced with prefetchSlot, so that
    // the loads of a large table overlap instead of waiting on memory one by one.
    static constexpr int kLookAhead = 16;

    // With `slots`, the slot of each entry of `pointers` is appended to it, and
    // slotCount() for a null entry.
    explicit ZrPointerSet(const ZrArray<ZrParameter*>& pointers,
                          std::vector<std::size_t>* slots = nullptr) {
        int bits = 1;
        while ((std::size_t{1} << bits) < 2 * static_cast<std::size_t>(pointers.length()))
            ++bits;
        mShift = 64 - bits;
        mSlots.resize(std::size_t{1} << bits);
        const int length = pointers.length();
        for (int i = 0; i < length; ++i) {
            if (i + kLookAhead < length)
                prefetchSlot(pointers[i + kLookAhead]);
            std::size_t slot = mSlots.size();
            if (const ZrParameter* pointer = pointers[i]) { // null never matches an entry
                slot = find(pointer);
                mSlots[slot] = pointer;
            }
            if (slots)
                slots->push_back(slot);
        }
    }

    void prefetchSlot(const ZrParameter* pointer) const {
        ZrPointerSetDetail::prefetch(&mSlots[home(pointer)]);
    }

    bool contains(const ZrParameter* pointer) const {
        return pointer && mSlots[find(pointer)] == pointer;
    }

    // Slots are numbered below slotCount(); each held pointer has its own, so that
    // a caller may keep a mark per pointer beside the set.
    std::size_t slotCount() const { return mSlots.size(); }
    // The slot of `pointer` if the set holds it, else kNoSlot: one probe where
    // contains() and a second lookup would take two.
    static constexpr std::size_t kNoSlot = ~std::size_t{0};
    std::size_t slotOf(const ZrParameter* pointer) const {
        if (!pointer)
            return kNoSlot;
        const std::size_t slot = find(pointer);
        return mSlots[slot] == pointer ? slot : kNoSlot;
    }

private:
    // Parameters allocated back to back differ in a few middle bits only: a
    // multiply-xorshift finaliser spreads them over the whole word before the
    // top bits pick the slot, so such runs do not cluster.
    std::size_t home(const ZrParameter* pointer) const {
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(pointer);
        bits ^= bits >> 33;
        bits *= 0xFF51AFD7ED558CCDull;
        bits ^= bits >> 33;
        bits *= 0xC4CEB9FE1A85EC53ull;
        bits ^= bits >> 33;
        return static_cast<std::size_t>(bits >> mShift);
    }
    // The slot that holds `pointer`, or the empty slot where it would go.
    std::size_t find(const ZrParameter* pointer) const {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t index = home(pointer);
        while (mSlots[index] && mSlots[index] != pointer)
            index = (index + 1) & mask;
        return index;
    }

    std::vector<const ZrParameter*> mSlots;
    int mShift = 63;
};
