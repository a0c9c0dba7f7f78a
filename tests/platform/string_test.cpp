/*
 * Checks the limits of ZrString: the largest length it accepts, exact comparison, null input and
 * the way through UTF-8. Comparison is tested both against raw wide text and between two strings,
 * and the operators must give the same answer as compare(). A null pointer stands for the empty
 * text throughout.
 */
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/testing/Describe.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

// Every way a ZrString takes a text checks its length with checkedLength, so that
// length() never wraps to a negative number.
TEST(ZrString, LengthsPastIntMaxAreRefused) {
    const auto limit = static_cast<std::size_t>(INT_MAX);
    EXPECT_EQ(ZrString::checkedLength(0), 0);
    EXPECT_EQ(ZrString::checkedLength(limit), INT_MAX);
    // With a 64-bit size_t the three sizes would turn into different ints: 2^31 into INT_MIN, 2^32
    // into 0 and the largest value into -1. The 0 shows why testing a converted length for a
    // negative sign is not enough.
    for (const std::size_t size : {limit + 1, limit * 2 + 2, static_cast<std::size_t>(-1)})
        EXPECT_THROW(ZrString::checkedLength(size), std::length_error) << size;
}

TEST(ZrString, CompareIsExactAndZeroOnlyWhenEqual) {
    struct Case {
        const wchar_t* left;
        const wchar_t* right;
        bool equal;
    };
    const Case cases[] = {
        {L"abc", L"abc", true}, {L"abc", L"ABC", false}, {L"abc", L"abcd", false},
        {L"", L"", true},       {nullptr, L"", true},    {L"a", nullptr, false},
    };
    for (const Case& c : cases) {
        const ZrString left(c.left);
        EXPECT_EQ(left.compare(c.right) == 0, c.equal);
        EXPECT_EQ(left.compare(ZrString(c.right)) == 0, c.equal);
    }
}

// Equality agrees with compare() on every kind of pair: texts that differ only
// past an embedded NUL, the empty text, equal lengths with different characters.
TEST(ZrString, EqualityAgreesWithCompare) {
    using namespace std::string_literals;
    struct Case {
        std::string left;
        std::string right;
        bool equal;
    };
    // The `s` suffix keeps the characters after a NUL; a plain literal would end there and make
    // "a\0b" and "a\0c" equal.
    const Case cases[] = {
        {"", "", true},
        {"", "a", false},
        {"length_a", "length_a", true},
        {"length_a", "length_b", false},
        {"xength_a", "length_a", false},
        {"abc", "abcd", false},
        {"a\0b"s, "a\0b"s, true},
        {"a\0b"s, "a\0c"s, false},
        {"a\0"s, "a", false},
        {"\0"s, "", false},
    };
    for (const Case& c : cases) {
        const ZrString left = ZrString::fromUtf8(c.left);
        const ZrString right = ZrString::fromUtf8(c.right);
        // The inputs are ASCII, one unit per byte, so this proves that no NUL cut the text short
        // before the comparisons rely on it.
        ASSERT_EQ(static_cast<std::size_t>(left.length()), c.left.size());
        EXPECT_EQ(left == right, c.equal) << testing::PrintToString(c.left);
        EXPECT_EQ(right == left, c.equal) << testing::PrintToString(c.left);
        EXPECT_EQ(left != right, !c.equal) << testing::PrintToString(c.left);
        EXPECT_EQ(left.compare(right) == 0, c.equal) << testing::PrintToString(c.left);
    }
}

TEST(ZrString, NullTextGivesEmpty) {
    ZrString text(nullptr);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(text.length(), 0);
    // Even an empty string hands out a terminated text, not a null pointer.
    EXPECT_STREQ(text.kwszPtr(), L"");
    text.assign(L"abc");
    EXPECT_EQ(text.length(), 3);
    text.assign(static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(text.isEmpty());
}

TEST(ZrString, Utf8RoundTrip) {
    const ZrString text(L"Länge \u00b0 \u20ac");
    EXPECT_EQ(ZrString::fromUtf8(text.toUtf8()), text);
}

} // namespace
