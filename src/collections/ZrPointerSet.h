// ZrPointerSet.h - a set of parameter pointers, for the one-pass list operations
// of collections and the manager.
//
// Internal to the framework.
#pragma once

#include "collections/ZrBitWords.h"
#include "collections/ZrSlotMemory.h"

#include <zrparameter/platform/ZrArray.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_IX86)
#include <emmintrin.h>
#endif

class ZrParameter;

namespace ZrPointerSetDetail {

// Asks the processor to start loading `address`; only a hint.
#if defined(__GNUC__) || defined(__clang__)
// Always inlined: GCC takes a call of a function that only prefetches for a
// call without effect, and drops it.
__attribute__((always_inline)) inline void prefetch(const void* address) {
    __builtin_prefetch(address);
}
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
inline void prefetch(const void* address) {
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
}
#else
inline void prefetch(const void*) {}
#endif

// Lookups this many entries ahead are announced, so that the loads of a large
// table overlap instead of waiting on memory one by one.
constexpr int kLookAhead = 16;

// The slot of a pointer that the set does not hold.
constexpr std::size_t kNoSlot = ~std::size_t{0};

// Calls each(i, probe) for the entries in order, where `announce` works out the
// probe of an entry and prefetches what looking it up reads; the probes of the
// next kLookAhead entries are worked out beforehand.
template <typename Probe, typename Announce, typename Each>
void lookAheadEach(const ZrArray<ZrParameter*>& pointers, Announce announce, Each each) {
    Probe ahead[kLookAhead];
    const int length = pointers.length();
    for (int i = 0; i < length && i < kLookAhead; ++i)
        ahead[i] = announce(pointers[i]);
    for (int i = 0; i < length; ++i) {
        Probe& next = ahead[static_cast<unsigned>(i) % kLookAhead];
        const Probe probe = next;
        if (i + kLookAhead < length)
            next = announce(pointers[i + kLookAhead]);
        each(i, probe);
    }
}

// The address itself is the key; null is none.
class WideKeys {
public:
    using Key = std::uintptr_t;
    Key keyOf(const ZrParameter* pointer) const { return reinterpret_cast<Key>(pointer); }
};

// The distance from the lowest pointer held, counted in the steps that every
// pointer held is aligned to, plus one, in 32 bits: a table half as large where
// slots hold addresses. A pointer below the lowest, above the highest or between
// two steps cannot be held and has no key (0).
class NarrowKeys {
public:
    using Key = std::uint32_t;

    // The keys of pointers from `lowest` to `highest` whose bits below `step` are
    // all zero; nullopt when their distance does not fit.
    static std::optional<NarrowKeys> of(std::uintptr_t lowest, std::uintptr_t highest, int step) {
        const std::uintptr_t lastStep = (highest - lowest) >> step;
        if (lastStep >= std::numeric_limits<Key>::max())
            return std::nullopt;
        return NarrowKeys(lowest, lastStep, step);
    }

    // The rotation turns bits between two steps into high bits, beyond the last step.
    Key keyOf(const ZrParameter* pointer) const {
        const std::uintptr_t steps =
            std::rotr(reinterpret_cast<std::uintptr_t>(pointer) - mLowest, mStep);
        return steps <= mLastStep ? static_cast<Key>(steps) + 1 : 0;
    }
    // Every key, 0 included, is below this.
    std::uintptr_t keyCount() const { return mLastStep + 2; }

private:
    NarrowKeys(std::uintptr_t lowest, std::uintptr_t lastStep, int step)
        : mLowest(lowest), mLastStep(lastStep), mStep(step) {}

    std::uintptr_t mLowest;
    std::uintptr_t mLastStep;
    int mStep;
};

// The bytes of a cache line, which a bucket of slots fills.
constexpr std::size_t kLineBytes = ZrSlotMemory::kLineBytes;

// A bit for each of the keys of `bucket`, a cache line of them, that equals `key`.
template <typename Key> unsigned lanesHolding(const Key* bucket, Key key) {
    unsigned lanes = 0;
    for (std::size_t lane = 0; lane < kLineBytes / sizeof(Key); ++lane)
        lanes |= unsigned{bucket[lane] == key} << lane;
    return lanes;
}

#if defined(__SSE2__) || defined(_M_X64)
// Four compares of four narrow keys each, in place of sixteen.
template <> inline unsigned lanesHolding(const std::uint32_t* bucket, std::uint32_t key) {
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(key));
    unsigned lanes = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const __m128i keys = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bucket) + quarter);
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(keys, wanted)));
        lanes |= static_cast<unsigned>(equal) << (4 * quarter);
    }
    return lanes;
}
#endif

// The slots of an open-addressed table of keys, at most half full, in buckets of
// a cache line: a key lies in the first bucket from its home that had a free
// slot when it came, so that filling the table and every lookup cost constant
// time, and a lookup nearly always reads one line and answers without a branch
// on the answer, which follows no pattern. A key of 0 marks an empty slot. A
// view: the memory is the table's.
template <typename Keys> class Slots {
public:
    using Key = typename Keys::Key;
    static constexpr std::size_t kLanes = kLineBytes / sizeof(Key);

    // The least power of two that is at least twice `length`, and two buckets.
    static std::size_t countFor(int length) {
        return std::bit_ceil(std::max(2 * kLanes, 2 * static_cast<std::size_t>(length)));
    }

    Slots(Keys keys, std::size_t count, void* memory)
        : mKeys(keys), mLastBucket(count / kLanes - 1),
          mShift(64 - std::countr_zero(count / kLanes)), mpSlots(static_cast<Key*>(memory)) {}

    void insertEach(const ZrArray<ZrParameter*>& pointers, std::vector<std::size_t>* slots) const {
        probeEach(pointers, [&](int, Probe probe) {
            const std::size_t slot = probe.key ? place(probe) : slotCount();
            if (slots)
                slots->push_back(slot);
        });
    }

    template <typename Found>
    void lookUpEach(const ZrArray<ZrParameter*>& pointers, Found& found) const {
        probeEach(pointers, [&](int i, Probe probe) { found(i, slotOf(probe)); });
    }

    std::size_t slotOf(const ZrParameter* pointer) const { return slotOf(probeOf(pointer)); }
    std::size_t slotCount() const { return (mLastBucket + 1) * kLanes; }

private:
    // Parameters allocated back to back differ in a few middle bits only: a
    // multiply-xorshift finaliser spreads them over the whole word before the
    // top bits pick the bucket, so such runs do not cluster.
    std::size_t home(Key key) const {
        std::uint64_t bits = key;
        bits ^= bits >> 33;
        bits *= 0xFF51AFD7ED558CCDull;
        bits ^= bits >> 33;
        bits *= 0xC4CEB9FE1A85EC53ull;
        bits ^= bits >> 33;
        return static_cast<std::size_t>(bits >> mShift);
    }
    // A key and its home bucket, worked out once for the prefetch and the lookup.
    struct Probe {
        Key key;
        std::size_t home;
    };
    Probe probeOf(const ZrParameter* pointer) const {
        const Key key = mKeys.keyOf(pointer);
        return {key, home(key)};
    }
    Probe announced(const ZrParameter* pointer) const {
        const Probe probe = probeOf(pointer);
        prefetch(bucket(probe.home));
        return probe;
    }
    template <typename Each>
    void probeEach(const ZrArray<ZrParameter*>& pointers, Each each) const {
        lookAheadEach<Probe>(
            pointers, [this](const ZrParameter* pointer) { return announced(pointer); }, each);
    }
    Key* bucket(std::size_t index) const { return mpSlots + index * kLanes; }
    std::size_t next(std::size_t index) const { return (index + 1) & mLastBucket; }

    // The slot of the probe's key, which is put in the first free slot from its
    // home unless it is there already.
    std::size_t place(Probe probe) const {
        for (std::size_t index = probe.home;; index = next(index)) {
            Key* keys = bucket(index);
            if (const unsigned held = lanesHolding(keys, probe.key))
                return index * kLanes + std::countr_zero(held);
            if (const unsigned free = lanesHolding(keys, Key{0})) {
                const std::size_t slot = index * kLanes + std::countr_zero(free);
                mpSlots[slot] = probe.key;
                return slot;
            }
        }
    }
    // The search ends at the first bucket that holds the key or has a free slot;
    // a probe without a key ends at a free slot and answers none.
    std::size_t slotOf(Probe probe) const {
        const unsigned keyed = 0u - unsigned{probe.key != 0};
        for (std::size_t index = probe.home;; index = next(index)) {
            const Key* keys = bucket(index);
            const unsigned held = lanesHolding(keys, probe.key) & keyed;
            if (held | lanesHolding(keys, Key{0})) {
                // The bit beyond the lanes keeps the count defined without a test
                // of whether any lane holds the key.
                const std::size_t lane = std::countr_zero(held | (1u << kLanes));
                const std::size_t found = held != 0;
                return (index * kLanes + lane) | (found - 1);
            }
        }
    }

    Keys mKeys;
    std::size_t mLastBucket;
    int mShift;
    Key* mpSlots;
};

// The memory of the slots and their view. The passes over many pointers work on a
// copy of the view, which no store into the slots or the caller's data can change,
// so that it stays in registers.
template <typename Keys> class Table {
public:
    Table(Keys keys, int length)
        : mMemory(Slots<Keys>::countFor(length) * sizeof(typename Keys::Key)),
          mSlots(keys, Slots<Keys>::countFor(length), mMemory.data()) {}

    void insertEach(const ZrArray<ZrParameter*>& pointers, std::vector<std::size_t>* slots) {
        const Slots<Keys> view = mSlots;
        view.insertEach(pointers, slots);
    }
    template <typename Found>
    void lookUpEach(const ZrArray<ZrParameter*>& pointers, Found& found) const {
        const Slots<Keys> view = mSlots;
        view.lookUpEach(pointers, found);
    }
    std::size_t slotOf(const ZrParameter* pointer) const { return mSlots.slotOf(pointer); }
    std::size_t slotCount() const { return mSlots.slotCount(); }

private:
    ZrSlotMemory mMemory;
    Slots<Keys> mSlots;
};

// A bit per narrow key, the key being its slot: where the pointers lie close
// together, as the objects of one heap do, a lookup is one bit test without
// probing, so that it costs the same in a small set and a large one, and a pass
// over a list in address order reads the bits in order. The bit of key 0 (no
// key) stays clear.
class Bits {
public:
    // Whether the keys of `length` pointers take no more bits than a table of them
    // would take bytes: 64 keys per pointer, 8 bytes.
    static bool fit(const NarrowKeys& keys, int length) {
        return keys.keyCount() <= 64 * static_cast<std::uintptr_t>(length);
    }

    explicit Bits(NarrowKeys keys)
        : mMemory(bytesFor(keys)), mView{keys, keys.keyCount(),
                                         static_cast<Word*>(mMemory.data())} {}

    void insertEach(const ZrArray<ZrParameter*>& pointers, std::vector<std::size_t>* slots) {
        const View view = mView;
        for (const ZrParameter* pointer : pointers) {
            const std::size_t key = view.keys.keyOf(pointer);
            ZrBitWords::setIf(view.words, key, key != 0);
            if (slots)
                slots->push_back(key ? key : view.count);
        }
    }

    template <typename Found>
    void lookUpEach(const ZrArray<ZrParameter*>& pointers, Found& found) const {
        const View view = mView;
        lookAheadEach<std::size_t>(
            pointers,
            [&view](const ZrParameter* pointer) {
                const std::size_t key = view.keys.keyOf(pointer);
                prefetch(&view.words[key / 64]);
                return key;
            },
            [&](int i, std::size_t key) { found(i, view.slotOf(key)); });
    }

    std::size_t slotOf(const ZrParameter* pointer) const {
        return mView.slotOf(mView.keys.keyOf(pointer));
    }
    std::size_t slotCount() const { return mView.count; }

private:
    using Word = std::uint64_t;

    static std::size_t bytesFor(const NarrowKeys& keys) {
        return ZrBitWords::wordsFor(keys.keyCount()) * sizeof(Word);
    }

    // What a lookup reads, copied into registers by the passes over many pointers.
    struct View {
        NarrowKeys keys;
        std::size_t count;
        Word* words;

        // Without a branch: callers keep or drop entries by it, and which ones the
        // set holds follows no pattern.
        std::size_t slotOf(std::size_t key) const {
            return key | (std::size_t{ZrBitWords::test(words, key)} - 1);
        }
    };

    ZrSlotMemory mMemory;
    View mView;
};

} // namespace ZrPointerSetDetail

// A set of pointers. Pointer values only are compared: the objects may be gone.
// When the pointers lie within 2^32 steps of their common alignment, which the
// heap of a process gives unless it spans many gigabytes, they have 32-bit keys:
// a bit per key where they lie close enough together, else a table of keys.
// Otherwise the table holds the addresses themselves.
class ZrPointerSet {
    // Calls `operation` with whichever form holds the pointers; first, so that the
    // members below know what it answers.
    template <typename Operation> decltype(auto) use(Operation operation) const {
        if (mBits)
            return operation(*mBits);
        if (mNarrow)
            return operation(*mNarrow);
        return operation(*mWide);
    }

public:
    // How the set holds its pointers.
    enum class Form { bits, narrowKeys, addresses };

    // With `slots`, the slot of each entry of `pointers` is appended to it, and
    // slotCount() for a null entry.
    explicit ZrPointerSet(const ZrArray<ZrParameter*>& pointers,
                          std::vector<std::size_t>* slots = nullptr) {
        using namespace ZrPointerSetDetail;
        const std::optional<NarrowKeys> narrow = narrowKeysOf(pointers);
        if (narrow && Bits::fit(*narrow, pointers.length()))
            mBits.emplace(*narrow).insertEach(pointers, slots);
        else if (narrow)
            mNarrow.emplace(*narrow, pointers.length()).insertEach(pointers, slots);
        else
            mWide.emplace(WideKeys(), pointers.length()).insertEach(pointers, slots);
    }

    bool contains(const ZrParameter* pointer) const { return slotOf(pointer) != kNoSlot; }

    Form form() const { return mBits ? Form::bits : mNarrow ? Form::narrowKeys : Form::addresses; }

    // Slots are numbered below slotCount(); each held pointer has its own, so that
    // a caller may keep a mark per pointer beside the set.
    std::size_t slotCount() const {
        return use([](const auto& held) { return held.slotCount(); });
    }
    // The slot of `pointer` if the set holds it, else kNoSlot: one probe where
    // contains() and a second lookup would take two.
    static constexpr std::size_t kNoSlot = ZrPointerSetDetail::kNoSlot;
    std::size_t slotOf(const ZrParameter* pointer) const {
        return use([pointer](const auto& held) { return held.slotOf(pointer); });
    }
    // Calls found(i, slotOf(pointers[i])) for each entry in order, with the
    // lookups of later entries under way meanwhile. `found` may change entries
    // up to the i-th, not beyond.
    template <typename Found>
    void lookUpEach(const ZrArray<ZrParameter*>& pointers, Found found) const {
        use([&](const auto& held) { held.lookUpEach(pointers, found); });
    }

private:
    // The narrow keys of `pointers`: their range and the alignment they share.
    static std::optional<ZrPointerSetDetail::NarrowKeys>
    narrowKeysOf(const ZrArray<ZrParameter*>& pointers) {
        std::uintptr_t lowest = std::numeric_limits<std::uintptr_t>::max();
        std::uintptr_t highest = 0;
        std::uintptr_t anyBits = 0;
        for (const ZrParameter* pointer : pointers) {
            const auto value = reinterpret_cast<std::uintptr_t>(pointer);
            if (!value)
                continue;
            lowest = value < lowest ? value : lowest;
            highest = value > highest ? value : highest;
            anyBits |= value;
        }
        if (!anyBits)
            return std::nullopt;
        return ZrPointerSetDetail::NarrowKeys::of(lowest, highest, std::countr_zero(anyBits));
    }

    std::optional<ZrPointerSetDetail::Bits> mBits;
    std::optional<ZrPointerSetDetail::Table<ZrPointerSetDetail::NarrowKeys>> mNarrow;
    std::optional<ZrPointerSetDetail::Table<ZrPointerSetDetail::WideKeys>> mWide;
};
