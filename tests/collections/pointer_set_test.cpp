// pointer_set_test.cpp - the pointer set behind deletion: 32-bit keys where the
// pointers allow them, addresses where they do not, both answering as a plain set.
#include "collections/ZrPointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Pointer values only; nothing is ever read through them.
ZrParameter* at(std::uintptr_t address) {
    return reinterpret_cast<ZrParameter*>(address);
}

ZrArray<ZrParameter*> arrayOf(const std::vector<std::uintptr_t>& addresses) {
    ZrArray<ZrParameter*> pointers;
    for (std::uintptr_t address : addresses)
        pointers.append(at(address));
    return pointers;
}

// Every address of `held` and the neighbours of every `nth` one, in steps of a
// byte, a word and an alignment: what the set answers must be what a plain set
// answers.
std::vector<std::uintptr_t> probesAround(const std::vector<std::uintptr_t>& held, std::size_t nth) {
    std::vector<std::uintptr_t> probes{0, 1, ~std::uintptr_t{0}};
    for (std::size_t i = 0; i < held.size(); ++i) {
        probes.push_back(held[i]);
        if (i % nth == 0)
            for (std::uintptr_t offset : {1, 8, 16, 64})
                probes.insert(probes.end(), {held[i] + offset, held[i] - offset});
    }
    return probes;
}

void expectSameAsAPlainSet(const ZrPointerSet& set, const std::vector<std::uintptr_t>& held,
                           std::size_t nth = 1) {
    const std::set<std::uintptr_t> plain(held.begin(), held.end());
    const ZrArray<ZrParameter*> probes = arrayOf(probesAround(held, nth));
    std::set<std::size_t> slotsOfHeld;
    int visited = 0;
    set.lookUpEach(probes, [&](int i, std::size_t slot) {
        EXPECT_EQ(i, visited++);
        const auto address = reinterpret_cast<std::uintptr_t>(probes[i]);
        const bool inPlain = address != 0 && plain.count(address) == 1;
        EXPECT_EQ(slot != ZrPointerSet::kNoSlot, inPlain) << std::hex << address;
        EXPECT_EQ(set.slotOf(probes[i]), slot);
        EXPECT_EQ(set.contains(probes[i]), inPlain);
        if (inPlain) {
            EXPECT_LT(slot, set.slotCount());
            slotsOfHeld.insert(slot);
        }
    });
    EXPECT_EQ(visited, probes.length());
    std::set<std::uintptr_t> heldNonNull(plain);
    heldNonNull.erase(0);
    EXPECT_EQ(slotsOfHeld.size(), heldNonNull.size()) << "one slot per pointer held";
}

struct Case {
    const char* name;
    std::vector<std::uintptr_t> held;
    bool narrow;
};

// Runs of addresses `stride` apart from `first`.
std::vector<std::uintptr_t> run(std::uintptr_t first, std::uintptr_t stride, int count) {
    std::vector<std::uintptr_t> addresses;
    for (int i = 0; i < count; ++i)
        addresses.push_back(first + stride * static_cast<std::uintptr_t>(i));
    return addresses;
}

std::vector<Case> cases() {
    std::vector<Case> all{
        {"heap objects back to back", run(0x5555'0000'1000, 176, 1000), true},
        {"one pointer", {0x7f00'1234'5670}, true},
        {"odd addresses share no alignment", {0x1001, 0x2002, 0x3003, 0x4005}, true},
        {"repeats and null entries", {0x1000, 0, 0x1040, 0x1000, 0, 0x1040, 0x2000}, true},
        {"no pointer but null", {0, 0}, false},
    };
    if constexpr (sizeof(std::uintptr_t) == 8) {
        all.push_back(
            {"a span of exactly the largest key", {0x10, 0x10 + 0xFFFF'FFFEull * 16}, true});
        // More steps apart than 32 bits count: the set holds the addresses themselves.
        all.push_back(
            {"a span one step beyond 32 bits", {0x10, 0x10 + 0xFFFF'FFFFull * 16}, false});
        all.push_back({"stack and heap far apart",
                       {0x5555'0000'1000, 0x5555'0000'10b0, 0x7ffd'1234'5670},
                       false});
    }
    return all;
}

TEST(PointerSet, AnswersAsAPlainSetWithNarrowKeysAndWithAddresses) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> slots;
        const ZrArray<ZrParameter*> pointers = arrayOf(c.held);
        const ZrPointerSet set(pointers, &slots);
        EXPECT_EQ(set.narrow(), c.narrow);
        ASSERT_EQ(slots.size(), c.held.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(slots[i],
                      c.held[i] ? set.slotOf(pointers[static_cast<int>(i)]) : set.slotCount());
        expectSameAsAPlainSet(set, c.held);
    }
}

// Tables of several megabytes come from a mapping of their own; they must be as
// empty and as exact as the small ones.
TEST(PointerSet, LargeTablesAnswerAsAPlainSet) {
    const std::vector<std::uintptr_t> narrow = run(0x5555'0000'1000, 208, 140000);
    const ZrPointerSet narrowSet(arrayOf(narrow));
    EXPECT_TRUE(narrowSet.narrow());
    expectSameAsAPlainSet(narrowSet, narrow, 97);
    if constexpr (sizeof(std::uintptr_t) == 8) {
        const std::vector<std::uintptr_t> wide = run(0x1000, 0x10'0000'0000, 140000);
        const ZrPointerSet set(arrayOf(wide));
        EXPECT_FALSE(set.narrow());
        expectSameAsAPlainSet(set, wide, 97);
    }
}

} // namespace
