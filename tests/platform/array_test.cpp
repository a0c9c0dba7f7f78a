/*
 * Checks how ZrArray grows, how its editing calls treat index limits, and what copies, moves and
 * exceptions leave behind. The growth tests append default elements through one helper, which
 * records each change of physicalLength(), and compare the result with a calculated list. Later
 * tests fill arrays one append at a time, so eight elements make a full buffer and the ninth
 * forces growth. Record counts what happens to slots, while Holder shares ownership and can throw.
 * Both keep static state, which a test has to reset around the step it measures.
 */
#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/testing/Describe.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// The capacities an array passes through while `count` elements are appended.
template <typename T> std::vector<int> capacitiesWhileAppending(ZrArray<T>& array, int count) {
    // Only changes are recorded: 9 appends to an empty default array of shorts give {8, 16}.
    std::vector<int> capacities;
    for (int i = 0; i < count; ++i) {
        const int before = array.physicalLength();
        array.append(T());
        if (array.physicalLength() != before)
            capacities.push_back(array.physicalLength());
    }
    return capacities;
}

std::vector<int> doublingThenSteps(int firstDoubled, int lastDoubled, int step, int steps) {
    std::vector<int> capacities;
    for (int c = firstDoubled; c <= lastDoubled; c *= 2)
        capacities.push_back(c);
    for (int i = 1; i <= steps; ++i)
        capacities.push_back(lastDoubled + i * step);
    return capacities;
}

TEST(ZrArrayGrowth, PointerStepIsCappedAt8192Elements) {
    ZrArray<void*> array;
    // One append more than 32768 slots hold forces the fourth fixed step. Pointers of 8 bytes give
    // 65536 / 8 = 8192 elements a step. Going from 8192 to 16384 still doubles, so 24576 is the
    // first capacity that shows the cap.
    EXPECT_EQ(capacitiesWhileAppending(array, 8192 * 4 + 1),
              doublingThenSteps(8, 8192, 8192, 4)); // 8, 16, ... 8192, 16384, ... 40960
}

TEST(ZrArrayGrowth, ShortStepIsCappedAt32768Elements) {
    ZrArray<short> array;
    // Elements of 2 bytes reach the same 64 KiB at 32768, so the cap is a number of bytes, not of
    // elements.
    EXPECT_EQ(capacitiesWhileAppending(array, 32768 * 4 + 1),
              doublingThenSteps(8, 32768, 32768, 4)); // ... 32768, 65536, 98304, 131072, 163840
}

TEST(ZrArrayGrowth, VariantStepIsCappedAt64KiBOfElements) {
    const int cap = static_cast<int>(65536 / sizeof(ZrDbEvalVariant));
    std::vector<int> expected; // doubling until the cap, then three capped steps
    // Replays the growth rule: add the current capacity, but at least 8 and at most `cap`.
    // Stopping after three steps equal to `cap` lets the list follow sizeof(ZrDbEvalVariant) on
    // each platform.
    for (int c = 0, capped = 0; capped < 3;) {
        const int step = std::max(8, std::min(c, cap));
        capped += step == cap;
        c += step;
        expected.push_back(c);
    }
    ZrArray<ZrDbEvalVariant> array;
    const std::vector<int> capacities = capacitiesWhileAppending(array, expected.back());
    EXPECT_EQ(capacities, expected);
    ASSERT_GE(capacities.size(), 3u);
    EXPECT_EQ(capacities.back() - capacities[capacities.size() - 2], cap);
}

TEST(ZrArrayGrowth, TakesTheNeededLengthWhenItIsLarger) {
    ZrArray<short> array;
    // From empty the rule offers only 8 slots, so the needed 100 wins. Later, 200 slots would grow
    // to 400, and the needed 1000 is again taken without rounding.
    array.setLogicalLength(100);
    EXPECT_EQ(array.physicalLength(), 100);
    array.setLogicalLength(101); // 100 + max(8, min(100, 32768))
    EXPECT_EQ(array.physicalLength(), 200);
    array.setLogicalLength(1000);
    EXPECT_EQ(array.physicalLength(), 1000);
}

TEST(ZrArrayGrowth, GrowLengthIsTheSmallestStep) {
    // The grow length is a floor that beats the cap: min(10000, 8192) is 8192, but the larger
    // 10000 is used. Append number 30001 therefore goes from 30000 to 40000 slots.
    ZrArray<void*> array(0, 10000);
    EXPECT_EQ(array.growLength(), 10000);
    EXPECT_EQ(capacitiesWhileAppending(array, 30001),
              (std::vector<int>{10000, 20000, 30000, 40000}));

    ZrArray<short> fresh;
    EXPECT_EQ(fresh.growLength(), 8);
    EXPECT_EQ(fresh.physicalLength(), 0);
    EXPECT_TRUE(fresh.isEmpty());
}

TEST(ZrArrayGrowth, InsertGrowsByTheSameRule) {
    ZrArray<short> array;
    // Inserting at the front leaves 7, 6, ... 0 in a full buffer. The ninth insert has to grow and
    // open a gap at once, giving 7, 6, 5, 4, 99, 3, 2, 1, 0.
    for (short i = 0; i < 8; ++i)
        array.insertAt(0, i);
    EXPECT_EQ(array.physicalLength(), 8);
    array.insertAt(4, 99);
    EXPECT_EQ(array.physicalLength(), 16);
    EXPECT_EQ(array[4], 99);
    EXPECT_EQ(array[3], 4);
    EXPECT_EQ(array[5], 3);
}

TEST(ZrArrayGrowth, RemovingLowersOnlyTheLogicalLength) {
    ZrArray<short> array;
    for (short i = 0; i < 20; ++i)
        array.append(i);
    ASSERT_EQ(array.physicalLength(), 32);
    // These calls take the length from 20 to 19, 18 and 3, while the 32 slots reached through 8
    // and 16 stay.
    array.removeAt(0);
    array.remove(5);
    array.setLogicalLength(3);
    EXPECT_EQ(array.length(), 3);
    EXPECT_EQ(array.physicalLength(), 32);
    array.removeAll();
    EXPECT_TRUE(array.isEmpty());
    EXPECT_EQ(array.physicalLength(), 32);
}

ZrArray<short> shorts(std::initializer_list<short> values) {
    ZrArray<short> array;
    for (short v : values)
        array.append(v);
    return array;
}

std::vector<short> contents(const ZrArray<short>& array) {
    return std::vector<short>(array.begin(), array.end());
}

// Positions run from 0 up to and including the length, so 3 appends to three elements. Outside
// that range the array stays unchanged.
TEST(ZrArrayEditing, InsertAtKeepsOutOfRangeIndexesOut) {
    struct Case {
        int index;
        std::vector<short> expected;
    };
    const Case cases[] = {
        {-1, {1, 2, 3}}, {0, {9, 1, 2, 3}}, {2, {1, 2, 9, 3}}, {3, {1, 2, 3, 9}}, {4, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ZrArray<short> array = shorts({1, 2, 3});
        array.insertAt(c.index, 9);
        EXPECT_EQ(contents(array), c.expected) << "index " << c.index;
    }
}

// The upper limit is one lower than for insertAt: on four elements index 3 removes the last, and 4
// is ignored.
TEST(ZrArrayEditing, RemoveAtMovesLaterElementsDown) {
    struct Case {
        int index;
        std::vector<short> expected;
    };
    const Case cases[] = {
        {-1, {1, 2, 3, 4}}, {0, {2, 3, 4}}, {1, {1, 3, 4}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        ZrArray<short> array = shorts({1, 2, 3, 4});
        array.removeAt(c.index);
        EXPECT_EQ(contents(array), c.expected) << "index " << c.index;
    }
}

TEST(ZrArrayEditing, FindAndRemoveTakeTheFirstEqualElement) {
    ZrArray<short> array = shorts({5, 7, 5, 8});
    EXPECT_EQ(array.find(5), 0);
    EXPECT_EQ(array.find(8), 3);
    EXPECT_EQ(array.find(6), -1);
    EXPECT_TRUE(array.contains(7));
    EXPECT_FALSE(array.contains(6));

    EXPECT_TRUE(array.remove(5));
    EXPECT_EQ(contents(array), (std::vector<short>{7, 5, 8}));
    EXPECT_FALSE(array.remove(6));
    EXPECT_EQ(contents(array), (std::vector<short>{7, 5, 8}));
}

// Shrinking and growing again must not bring old values back. Slots 1 and 2 held 5 and 6 and must
// now read 0; in the string array "b" must give way to an empty text.
TEST(ZrArrayEditing, SetLogicalLengthFillsNewSlotsWithDefaults) {
    ZrArray<short> numbers = shorts({4, 5, 6});
    numbers.setLogicalLength(1);
    numbers.setLogicalLength(3);
    EXPECT_EQ(contents(numbers), (std::vector<short>{4, 0, 0}));

    ZrArray<ZrString> texts;
    texts.append(L"a long text that does not fit a small buffer");
    texts.append(L"b");
    texts.setLogicalLength(1);
    texts.setLogicalLength(2);
    EXPECT_EQ(texts[0], ZrString(L"a long text that does not fit a small buffer"));
    EXPECT_TRUE(texts[1].isEmpty());
}

TEST(ZrArrayEditing, AccessorsSeeTheLiveElements) {
    ZrArray<short> array = shorts({3, 4, 5});
    EXPECT_EQ(array.first(), 3);
    EXPECT_EQ(array.last(), 5);
    EXPECT_EQ(array.at(1), 4);
    array[1] = 40;
    array.at(2) = 50;
    EXPECT_EQ(std::accumulate(array.begin(), array.end(), 0), 93);
    const ZrArray<short>& constant = array;
    EXPECT_EQ(constant.last(), 50);
    EXPECT_EQ(constant.end() - constant.begin(), 3);
}

// A record element that counts how its slots are made and filled.
struct Record {
    Record() { ++defaults; }
    Record(const Record&) = default;
    // Only this operator counts. An element that is copy-constructed and then moved into its slot
    // adds nothing to copyAssigns.
    Record& operator=(const Record& other) {
        ++copyAssigns;
        name = other.name;
        return *this;
    }
    Record& operator=(Record&&) = default;
    bool operator==(const Record& other) const { return name == other.name; }

    ZrString name;
    static inline int defaults = 0;
    static inline int copyAssigns = 0;
};

TEST(ZrArrayElements, RecordGrowthDefaultConstructsEverySlotAndCopiesTheLiveOnes) {
    ZrArray<Record> array;
    Record record;
    for (int i = 0; i < 8; ++i) {
        record.name = ZrString::fromUtf8("record number " + std::to_string(i));
        array.append(record);
    }
    ASSERT_EQ(array.physicalLength(), 8);

    // Every Record shares these counters, and the setup has already raised them, so they restart
    // just before the ninth append.
    Record::defaults = 0;
    Record::copyAssigns = 0;
    record.name = L"ninth";
    array.append(record);

    EXPECT_EQ(array.physicalLength(), 16);
    EXPECT_EQ(Record::defaults, 16);   // every slot of the new buffer
    EXPECT_GE(Record::copyAssigns, 8); // the eight live elements ...
    EXPECT_LE(Record::copyAssigns, 9); // ... and at most the appended one
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(array[i].name, ZrString::fromUtf8("record number " + std::to_string(i)));
    EXPECT_EQ(array[8].name, ZrString(L"ninth"));
}

ZrArray<ZrString> texts(int count) {
    ZrArray<ZrString> array;
    for (int i = 0; i < count; ++i)
        array.append(
            ZrString::fromUtf8("text long enough to live on the heap #" + std::to_string(i)));
    return array;
}

TEST(ZrArrayElements, StringsSurviveGrowthRemovalAndInsertion) {
    ZrArray<ZrString> array = texts(100);
    array.removeAt(10);
    array.insertAt(0, L"front");
    ASSERT_EQ(array.length(), 100);
    EXPECT_EQ(array[0], ZrString(L"front"));
    // Beyond the gap the removal and the front insertion cancel out: #11 moves to 10 and back to
    // 11. Before it only the insertion counts, so #9 moves from 9 to 10.
    EXPECT_EQ(array[10], ZrString(L"text long enough to live on the heap #9"));
    EXPECT_EQ(array[11], ZrString(L"text long enough to live on the heap #11"));
    EXPECT_EQ(array.find(L"text long enough to live on the heap #99"), 99);
    EXPECT_TRUE(array.remove(L"front"));
    EXPECT_EQ(array.find(L"front"), -1);
}

TEST(ZrArrayElements, OwnElementIsCopiedBeforeTheBufferMoves) {
    ZrArray<ZrString> strings = texts(8);
    ZrArray<short> numbers = shorts({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(strings.physicalLength(), 8);
    ASSERT_EQ(numbers.physicalLength(), 8);

    // Each argument refers into the array being changed. Both arrays are full, so append replaces
    // the buffer that its argument lives in. The insertion then has room, 9 of 16 slots, but
    // shifts the elements, and the last slot would hold its neighbour's value if it were read
    // afterwards.
    strings.append(strings[0]);
    strings.insertAt(0, strings.last());
    numbers.append(numbers[7]);
    numbers.insertAt(0, numbers.last());

    EXPECT_EQ(strings[0], ZrString(L"text long enough to live on the heap #0"));
    EXPECT_EQ(strings.last(), ZrString(L"text long enough to live on the heap #0"));
    EXPECT_EQ(contents(numbers), (std::vector<short>{8, 1, 2, 3, 4, 5, 6, 7, 8, 8}));
}

TEST(ZrArrayCopy, CopyIsElementWiseAndIndependent) {
    ZrArray<ZrString> source = texts(20);
    ZrArray<ZrString> target = texts(3);
    target = source;
    ZrArray<ZrString> constructed(source);
    // Had either copy shared the source's buffer, this change and the removal below would show up
    // in it.
    source[0] = L"changed";
    source.removeAll();
    for (const ZrArray<ZrString>* copy : {&target, &constructed}) {
        ASSERT_EQ(copy->length(), 20);
        EXPECT_EQ((*copy)[0], ZrString(L"text long enough to live on the heap #0"));
        EXPECT_EQ((*copy)[19], ZrString(L"text long enough to live on the heap #19"));
    }

    ZrArray<short> longer = shorts({1, 2, 3, 4, 5});
    longer = shorts({7});
    EXPECT_EQ(contents(longer), std::vector<short>{7});
}

TEST(ZrArrayCopy, SelfAssignmentChangesNothing) {
    ZrArray<ZrString> array = texts(9);
    const int capacity = array.physicalLength();
    const ZrString* buffer = array.begin();
    ZrArray<ZrString>& same = array;
    array = same;
    EXPECT_EQ(array.length(), 9);
    EXPECT_EQ(array.physicalLength(), capacity);
    EXPECT_EQ(array.begin(), buffer);
    EXPECT_EQ(array[8], ZrString(L"text long enough to live on the heap #8"));
}

TEST(ZrArrayCopy, MovesLeaveTheSourceEmptyWithGrowLength8) {
    ZrArray<ZrString> source(0, 100);
    source.append(L"kept");
    ZrArray<ZrString> constructed(std::move(source));
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source.physicalLength(), 0);
    EXPECT_EQ(source.growLength(), 8);
    ASSERT_EQ(constructed.length(), 1);
    EXPECT_EQ(constructed[0], ZrString(L"kept"));

    ZrArray<ZrString> assigned = texts(5); // its own elements are released
    assigned = std::move(constructed);
    EXPECT_TRUE(constructed.isEmpty());
    EXPECT_EQ(constructed.physicalLength(), 0);
    EXPECT_EQ(constructed.growLength(), 8);
    ASSERT_EQ(assigned.length(), 1);
    EXPECT_EQ(assigned[0], ZrString(L"kept"));

    ZrArray<ZrString>& same = assigned;
    // Moving an array onto itself must keep the element, so the target's elements cannot be
    // released before the two objects are known to differ.
    assigned = std::move(same);
    ASSERT_EQ(assigned.length(), 1);
    EXPECT_EQ(assigned[0], ZrString(L"kept"));

    // A moved-from array is usable again.
    constructed.append(L"again");
    EXPECT_EQ(constructed.length(), 1);
    EXPECT_EQ(constructed.physicalLength(), 8);
}

} // namespace

namespace {

// An element that owns a share of something, so a test can see when it lets go,
// and whose copy can be told to throw.
struct Holder {
    std::shared_ptr<int> share;
    static inline bool throwOnCopy = false;
    Holder() = default;
    explicit Holder(std::shared_ptr<int> s) : share(std::move(s)) {}
    Holder(const Holder& other) : share(other.share) {}
    // Declaring the copy operations leaves Holder without implicit moves, so assignment from a
    // temporary also comes through here and can throw. The check comes first, so a refused copy
    // leaves the old share in place. The copy constructor ignores the flag.
    Holder& operator=(const Holder& other) {
        if (throwOnCopy)
            throw std::runtime_error("copy refused");
        share = other.share;
        return *this;
    }
    bool operator==(const Holder& other) const { return share == other.share; }
};

} // namespace

TEST(ZrArrayReleaseTest, CopyOntoALongerArrayReleasesTheDroppedElements) {
    auto shared = std::make_shared<int>(1);
    ZrArray<Holder> longer;
    for (int i = 0; i < 5; ++i)
        longer.append(Holder(shared));
    ZrArray<Holder> shorter;
    shorter.append(Holder(std::make_shared<int>(2)));

    // Until now `shared` has 6 owners: the local pointer and five elements. If only slot 0 were
    // overwritten, 5 would remain instead of 1.
    longer = shorter;

    EXPECT_EQ(longer.length(), 1);
    EXPECT_EQ(shared.use_count(), 1); // no slot past the new length still holds it
}

TEST(ZrArrayReleaseTest, GrowthThatThrowsKeepsTheArrayAndLeaksNothing) {
    ZrArray<Holder> array;
    for (int i = 0; i < 8; ++i)
        array.append(Holder(std::make_shared<int>(i)));
    // The flag goes up only after the setup, whose appends need working copies. The array is full,
    // so the next append must fill a larger buffer, and the old one has to stay in use until that
    // succeeds.
    Holder::throwOnCopy = true;
    EXPECT_THROW(array.append(Holder()), std::runtime_error);
    // EXPECT_THROW does not leave the test when it fails, so this reset is still reached and later
    // tests can copy again.
    Holder::throwOnCopy = false;

    EXPECT_EQ(array.length(), 8);
    EXPECT_EQ(array.physicalLength(), 8);
    EXPECT_EQ(*array[7].share, 7); // the sanitizer run proves the new buffer was freed
}

TEST(ZrArrayReleaseTest, ACopyThatThrowsKeepsTheTargetsElements) {
    const auto kept = std::make_shared<int>(1);
    ZrArray<Holder> target;
    target.append(Holder(kept));
    ZrArray<Holder> source;
    for (int i = 0; i < 3; ++i)
        source.append(Holder(std::make_shared<int>(i)));
    Holder::throwOnCopy = true;
    // The first element assignment already throws. The length must still be 1 afterwards, so it
    // cannot be raised to 3 ahead of the copying.
    EXPECT_THROW(target = source, std::runtime_error);
    // Construction throws as well because the slots are filled by assignment; Holder's copy
    // constructor alone would not throw.
    EXPECT_THROW(ZrArray<Holder>{source}, std::runtime_error); // the sanitizer run sees no leak
    Holder::throwOnCopy = false;

    ASSERT_EQ(target.length(), 1);
    EXPECT_EQ(target[0].share, kept);
}

// Growth that the memory cannot serve throws std::bad_alloc, as new[] does, and
// leaves the array as it was. AddressSanitizer's allocator stops the process at
// such a request before realloc could answer null; the failure-injection sweep
// covers that build.
TEST(ZrArrayReleaseTest, GrowthBeyondTheMemoryThrowsBadAlloc) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the process first";
#else
    // A null pointer makes this a plain allocation, as with realloc. The next request, 2^62 bytes,
    // is far beyond what a machine can supply.
    void* buffer = ZrArrayDetail::reallocateBytes(nullptr, 16);
    EXPECT_THROW(ZrArrayDetail::reallocateBytes(buffer, std::size_t{1} << 62), std::bad_alloc);
    ZrArrayDetail::freeBytes(buffer); // still the caller's after the failure
#endif
}
