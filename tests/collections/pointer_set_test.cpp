// pointer_set_test.cpp - the pointer set behind deletion: a bit per 32-bit key
// where the pointers lie close together, a table of such keys where they lie
// farther apart, of addresses where they do not fit; all answering as a plain set.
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

using Form = ZrPointerSet::Form;

struct Case {
    const char* name;
    std::vector<std::uintptr_t> held;
    Form form;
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
        {"heap objects back to back", run(0x5555'0000'1000, 176, 1000), Form::bits},
        {"one pointer", {0x7f00'1234'5670}, Form::bits},
        {"odd addresses share no alignment", {0x1001, 0x2002, 0x3003, 0x4005}, Form::narrowKeys},
        {"repeats and null entries", {0x1000, 0, 0x1040, 0x1000, 0, 0x1040, 0x2000}, Form::bits},
        // 64 keys per pointer fit in bits; the last key is the last bit of a word.
        {"as many keys as bits allow", {0x1000, 0x1010, 0x1020, 0x1000 + 16 * 254}, Form::bits},
        {"one key more", {0x1000, 0x1010, 0x1020, 0x1000 + 16 * 255}, Form::narrowKeys},
        {"no pointer but null", {0, 0}, Form::addresses},
    };
    if constexpr (sizeof(std::uintptr_t) == 8) {
        all.push_back({"a span of exactly the largest key",
                       {0x10, 0x10 + 0xFFFF'FFFEull * 16},
                       Form::narrowKeys});
        // More steps apart than 32 bits count: the set holds the addresses themselves.
        all.push_back({"a span one step beyond 32 bits",
                       {0x10, 0x10 + 0xFFFF'FFFFull * 16},
                       Form::addresses});
        all.push_back({"stack and heap far apart",
                       {0x5555'0000'1000, 0x5555'0000'10b0, 0x7ffd'1234'5670},
                       Form::addresses});
    }
    return all;
}

TEST(PointerSet, AnswersAsAPlainSetInEachForm) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> slots;
        const ZrArray<ZrParameter*> pointers = arrayOf(c.held);
        const ZrPointerSet set(pointers, &slots);
        EXPECT_EQ(set.form(), c.form);
        ASSERT_EQ(slots.size(), c.held.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(slots[i],
                      c.held[i] ? set.slotOf(pointers[static_cast<int>(i)]) : set.slotCount());
        expectSameAsAPlainSet(set, c.held);
    }
}

// Sets of several megabytes come from a mapping of their own (strides of 61 and
// 101 steps make them so); they must be as empty and as exact as the small ones.
TEST(PointerSet, LargeSetsAnswerAsAPlainSet) {
    std::vector<Case> large{
        {"bits", run(0x5555'0000'1000, 16 * 61, 300000), Form::bits},
        {"narrow keys", run(0x5555'0000'1000, 16 * 101, 140000), Form::narrowKeys},
    };
    if constexpr (sizeof(std::uintptr_t) == 8)
        large.push_back({"addresses", run(0x1000, 0x10'0000'0000, 140000), Form::addresses});
    for (const Case& c : large) {
        SCOPED_TRACE(c.name);
        const ZrPointerSet set(arrayOf(c.held));
        EXPECT_EQ(set.form(), c.form);
        expectSameAsAPlainSet(set, c.held, 97);
    }
}

} // namespace
