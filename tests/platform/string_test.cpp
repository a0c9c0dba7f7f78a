#include <zrparameter/platform/ZrString.h>
#include <zrparameter/testing/Describe.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <stdexcept>

namespace {

// Every way a ZrString takes a text checks its length with checkedLength, so that
// length() never wraps to a negative number.
TEST(ZrString, LengthsPastIntMaxAreRefused) {
    const auto limit = static_cast<std::size_t>(INT_MAX);
    EXPECT_EQ(ZrString::checkedLength(0), 0);
    EXPECT_EQ(ZrString::checkedLength(limit), INT_MAX);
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

TEST(ZrString, NullTextGivesEmpty) {
    ZrString text(nullptr);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(text.length(), 0);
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
