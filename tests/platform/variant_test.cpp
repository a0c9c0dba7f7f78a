/*
 * Checks that ZrDbEvalVariant keeps its type code, value and result type consistent through
 * construction, assignment, comparison and copying. The C++ type of the argument alone selects the
 * type code, so the tests use fixed-width integers to pick one exactly. Equality compares the type
 * before the value, and the result type is a separate code that belongs to the current value.
 */
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/testing/Describe.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ZrDbEvalVariant, EachKindOfValueSetsItsTypeCode) {
    struct Case {
        ZrDbEvalVariant value;
        int type;
    };
    // The codes are written as plain numbers so that renumbering the enumeration makes this test
    // fail.
    const Case cases[] = {
        {ZrDbEvalVariant(), 0},
        {ZrDbEvalVariant(2.5), 1},
        {ZrDbEvalVariant(std::int32_t{7}), 2},
        {ZrDbEvalVariant(std::int16_t{7}), 3},
        {ZrDbEvalVariant(L"text"), 5},
        {ZrDbEvalVariant(ZrString(L"text")), 5},
        {ZrDbEvalVariant(std::int64_t{7}), 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.value.getType()), c.type) << ZrTest::describe(c.value);
}

TEST(ZrDbEvalVariant, AssignmentReplacesTypeAndValue) {
    ZrDbEvalVariant value;
    value = L"first";
    EXPECT_EQ(value.getType(), ZrDb::kDwgText);
    value = 1.25;
    EXPECT_EQ(value.getType(), ZrDb::kDwgReal);
    EXPECT_EQ(value.realValue(), 1.25);
    value = std::int16_t{-3};
    EXPECT_EQ(value.getType(), ZrDb::kDwgInt16);
    EXPECT_EQ(value.int16Value(), -3);
    value = std::int32_t{100000};
    EXPECT_EQ(value.getType(), ZrDb::kDwgInt32);
    EXPECT_EQ(value.int32Value(), 100000);
    value = ZrString(L"last");
    EXPECT_EQ(value, ZrDbEvalVariant(L"last"));

    // The argument may refer to text inside `value` itself, so the assignment must not release the
    // old text before it has taken the new one.
    value = value.textValue(); // its own text
    EXPECT_EQ(value.textValue(), ZrString(L"last"));

    const wchar_t* none = nullptr;
    // A null text pointer still selects the text type, with an empty value; it does not return the
    // variant to type 0.
    value = none;
    EXPECT_EQ(value.getType(), ZrDb::kDwgText);
    EXPECT_TRUE(value.textValue().isEmpty());
}

TEST(ZrDbEvalVariant, EqualMeansSameTypeAndSameValue) {
    struct Case {
        ZrDbEvalVariant left;
        ZrDbEvalVariant right;
        bool equal;
    };
    // Numbers are not converted for comparison: 3.0, the 32-bit 3 and the 16-bit 3 all differ. In
    // the same way an empty text and 0.0 are values, unequal to a variant without one.
    const Case cases[] = {
        {ZrDbEvalVariant(), ZrDbEvalVariant(), true},
        {ZrDbEvalVariant(), ZrDbEvalVariant(0.0), false},
        {ZrDbEvalVariant(1.5), ZrDbEvalVariant(1.5), true},
        {ZrDbEvalVariant(1.5), ZrDbEvalVariant(1.25), false},
        {ZrDbEvalVariant(3.0), ZrDbEvalVariant(std::int32_t{3}), false},
        {ZrDbEvalVariant(std::int32_t{3}), ZrDbEvalVariant(std::int16_t{3}), false},
        {ZrDbEvalVariant(std::int16_t{3}), ZrDbEvalVariant(std::int16_t{3}), true},
        {ZrDbEvalVariant(std::int32_t{3}), ZrDbEvalVariant(std::int32_t{4}), false},
        {ZrDbEvalVariant(L"abc"), ZrDbEvalVariant(L"abc"), true},
        {ZrDbEvalVariant(L"abc"), ZrDbEvalVariant(L"ABC"), false},
        {ZrDbEvalVariant(L""), ZrDbEvalVariant(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal)
            << ZrTest::describe(c.left) << " vs " << ZrTest::describe(c.right);
        EXPECT_EQ(c.right == c.left, c.equal);
        EXPECT_EQ(c.left != c.right, !c.equal);
    }
}

TEST(ZrDbEvalVariant, ResultTypeCodeTravelsWithCopiesAndResetsOnNewValue) {
    ZrDbEvalVariant value(std::int32_t{4});
    EXPECT_EQ(value.resultType(), 0);
    value.setResultType(ZrDb::kResultInteger);
    ZrDbEvalVariant copy(value);
    EXPECT_EQ(copy.resultType(), 90);
    EXPECT_EQ(copy, value);

    // A new value clears the result type; otherwise the 90 set for the integer would now describe
    // a real. `copy` was taken earlier and keeps its 90, which the move below carries on.
    value = 2.0;
    EXPECT_EQ(value.resultType(), 0);
    value.setResultType(ZrDb::kResultReal);
    EXPECT_EQ(value.resultType(), 40);

    ZrDbEvalVariant moved(std::move(copy));
    EXPECT_EQ(moved.resultType(), 90);
    EXPECT_EQ(moved.int32Value(), 4);
}

} // namespace
