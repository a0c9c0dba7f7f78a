// ZrExpression: what parses to which value, what does not parse and why (with the
// position), the faults of evaluation, the limits, and rewriting a name.
#include <zrparameter/expressions/ZrExpression.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Checks ZrExpression by itself, with no table and no parameters. A text is parsed, then evaluated
// with an array holding one value per listed name, or with null where it has no names. The two
// kinds of failure are kept apart: a parse error is stored in the expression as a message with a
// zero-based position, while an evaluation fault is returned and leaves the output as it was.
// Tables of cases cover values, errors and faults; the remaining tests cover units, names,
// renaming, limits, and copying and moving.
constexpr double kPi = std::numbers::pi;

std::string utf8(const ZrString& text) {
    return text.toUtf8();
}

double valueOf(const wchar_t* text, ZrLengthUnit unit = ZrLengthUnit::kMillimetre) {
    const ZrExpression expression = ZrExpression::parse(text, unit);
    EXPECT_TRUE(expression.isValid()) << utf8(text) << ": " << utf8(expression.error().message);
    // Starting from NaN makes a failed evaluation fail the caller's comparison as well, since NaN
    // is not near any number.
    double value = std::nan("");
    EXPECT_EQ(expression.evaluate(nullptr, value), ZrExpressionFault::kNone) << utf8(text);
    return value;
}

struct ValueCase {
    const wchar_t* text;
    double value;
};

TEST(Expression, ValuesOfNumbersOperatorsFunctionsConstantsAndUnits) {
    // Some rows settle how operators bind: "2 ^ 3 ^ 2" groups from the right as 2 ^ 9 = 512, "-2 ^
    // 2" negates the power, and "-7 % 3" takes the sign of the left side. In the rounding row, 2.5
    // goes up, giving 2 + 3 + 3 = 8.
    const ValueCase cases[] = {
        {L"12", 12},
        {L" 2.5 ", 2.5},
        {L".5", 0.5},
        {L"1e3", 1000},
        {L"1 + 2 * 3", 7},
        {L"(1 + 2) * 3", 9},
        {L"10 - 4 - 3", 3},
        {L"12 / 4 / 3", 1},
        {L"7 % 3", 1},
        {L"-7 % 3", -1},
        {L"2 ^ 3 ^ 2", 512},
        {L"-2 ^ 2", -4},
        {L"2 ^ -1", 0.5},
        {L"--3", 3},
        {L"+3 - -3", 6},
        {L"sqrt(16) + abs(-2)", 6},
        {L"min(3, 1, 2) + max(4, 6)", 7},
        {L"floor(2.7) + ceil(2.1) + round(2.5)", 8},
        {L"pow(2, 10)", 1024},
        {L"exp(0) + ln(e) + log10(1000)", 5},
        {L"sin(pi / 2) + cos(0) + tan(0)", 2},
        {L"asin(1) * 2", kPi},
        {L"acos(-1)", kPi},
        {L"atan(1) * 4", kPi},
        {L"atan2(1, 1) * 4", kPi},
        {L"90 deg", kPi / 2},
        {L"sin(90deg)", 1},
        {L"2 rad", 2},
        {L"2 cm + 5", 25},
        {L"1 m", 1000},
        {L"1 in", 25.4},
        {L"1 ft - 12 in", 0},
        {L"3 mm", 3},
    };
    // The tolerance grows with the expected value but not below 1e-12, so that rows expecting 0
    // still have some: for 1000 it is 1e-9.
    for (const ValueCase& c : cases)
        EXPECT_NEAR(valueOf(c.text), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
            << utf8(c.text);
}

TEST(Expression, LengthsAreConvertedToTheBaseUnit) {
    // The unit passed in is the one results are expressed in. A suffix converts to it, so 250 mm
    // is 0.25 in metres, while 3 ft with feet as the base stays 3.
    EXPECT_DOUBLE_EQ(valueOf(L"250 mm", ZrLengthUnit::kMetre), 0.25);
    EXPECT_DOUBLE_EQ(valueOf(L"3 ft", ZrLengthUnit::kFoot), 3);
    EXPECT_DOUBLE_EQ(valueOf(L"1 ft", ZrLengthUnit::kInch), 12);
    EXPECT_DOUBLE_EQ(valueOf(L"2", ZrLengthUnit::kCentimetre), 2) << "a bare number is as it is";
    EXPECT_DOUBLE_EQ(valueOf(L"180 deg", ZrLengthUnit::kMetre), kPi) << "angles stay radians";
}

struct ErrorCase {
    const wchar_t* text;
    int position;
    const char* message;
};

TEST(Expression, TextsThatDoNotParseSayWhereAndWhy) {
    // A missing piece is reported where the text ends, so "10 +" gives 4, its length. A wrong
    // number of arguments is reported at the function's name, not at the argument. In "2 e" the
    // space keeps e from being read as an exponent.
    const ErrorCase cases[] = {
        {L"", 0, "the expression is empty"},
        {L"   ", 0, "the expression is empty"},
        {L"10 +", 4, "a number, a name or \"(\" is missing at the end"},
        {L"(1 + 2", 6, "a \")\" is missing at the end"},
        {L"1 + 2)", 5, "this \")\" has no matching \"(\""},
        {L"()", 1, "a number, a name or \"(\" is missing before \")\""},
        {L"2 * / 3", 4, "a number, a name or \"(\" is missing before \"/\""},
        {L"2 3", 2, "an operator is missing before \"3\""},
        {L"width height", 6, "an operator is missing before \"height\""},
        {L"2 e", 2, "an operator is missing before \"e\""},
        {L"width mm", 6, "\"mm\" may follow only a number"},
        {L"cm", 0, "\"cm\" may follow only a number"},
        {L"1, 2", 1, "\",\" separates the arguments of a function only"},
        {L"2 # 3", 2, "\"#\" is not allowed here"},
        {L"1 +\x01", 3, "the character U+0001 is not allowed"},
        {L"sin", 0, "\"sin\" needs its arguments in parentheses: sin(...)"},
        {L"sin(1, 2)", 0, "\"sin\" takes one argument"},
        {L"atan2(1)", 0, "\"atan2\" takes 2 arguments"},
        {L"max(1)", 0, "\"max\" takes 2 or more arguments"},
        {L"width(2)", 0, "\"width\" is not a function"},
        {L"1e999", 0, "the number is out of range"},
    };
    for (const ErrorCase& c : cases) {
        const ZrExpression expression = ZrExpression::parse(c.text);
        EXPECT_FALSE(expression.isValid()) << utf8(c.text);
        EXPECT_EQ(expression.error().position, c.position) << utf8(c.text);
        EXPECT_EQ(utf8(expression.error().message), c.message) << utf8(c.text);
        double untouched = 7;
        // A text that did not parse can still be evaluated: it returns a fault of its own and
        // leaves the 7 in place.
        EXPECT_EQ(expression.evaluate(nullptr, untouched), ZrExpressionFault::kNotParsed);
        EXPECT_EQ(untouched, 7);
        // No names are listed even where the text holds some, as in "width height".
        EXPECT_EQ(expression.nameCount(), 0);
    }
    // An embedded NUL is a character like any other, not the end of the text.
    const ZrExpression nul = ZrExpression::parse(ZrString::fromUtf8(std::string("1\0+ x", 5)));
    // Position 1 is the NUL itself, so the text was read past its first character.
    EXPECT_EQ(nul.error().position, 1);
    EXPECT_EQ(utf8(nul.error().message), "the character U+0000 is not allowed");
}

struct FaultCase {
    const wchar_t* text;
    ZrExpressionFault fault;
};

TEST(Expression, FaultsOfEvaluation) {
    // A negative power of zero counts as having no real power, not as a division by zero. The last
    // three rows overflow during evaluation; a literal such as 1e999 is already refused by the
    // parser.
    const FaultCase cases[] = {
        {L"1 / 0", ZrExpressionFault::kDivisionByZero},
        {L"5 % (2 - 2)", ZrExpressionFault::kDivisionByZero},
        {L"sqrt(-1)", ZrExpressionFault::kNegativeRoot},
        {L"asin(2)", ZrExpressionFault::kOutsideUnitRange},
        {L"acos(-1.5)", ZrExpressionFault::kOutsideUnitRange},
        {L"ln(0)", ZrExpressionFault::kNonPositiveLog},
        {L"log10(-3)", ZrExpressionFault::kNonPositiveLog},
        {L"(-8) ^ 0.5", ZrExpressionFault::kNoRealPower},
        {L"pow(0, -1)", ZrExpressionFault::kNoRealPower},
        {L"10 ^ 400", ZrExpressionFault::kNotFinite},
        {L"exp(1000)", ZrExpressionFault::kNotFinite},
        {L"1e308 * 10", ZrExpressionFault::kNotFinite},
    };
    for (const FaultCase& c : cases) {
        const ZrExpression expression = ZrExpression::parse(c.text);
        // These texts are well formed; the fault must come from evaluating them, not from parsing.
        ASSERT_TRUE(expression.isValid()) << utf8(c.text);
        double untouched = 7;
        EXPECT_EQ(expression.evaluate(nullptr, untouched), c.fault) << utf8(c.text);
        EXPECT_EQ(untouched, 7) << utf8(c.text);
        EXPECT_FALSE(ZrExpressionFaultText(c.fault).isEmpty());
    }
}

TEST(Expression, NamesAreListedOnceInOrderAndTakeTheirValues) {
    // b is used twice but listed once, at the place of its first use.
    const ZrExpression expression = ZrExpression::parse(L"b * a + b / _c2");
    ASSERT_TRUE(expression.isValid());
    ASSERT_EQ(expression.nameCount(), 3);
    EXPECT_EQ(utf8(expression.name(0)), "b");
    EXPECT_EQ(utf8(expression.name(1)), "a");
    EXPECT_EQ(utf8(expression.name(2)), "_c2");
    EXPECT_EQ(expression.indexOfName(L"_c2"), 2);
    // Names match whole: c2 is not found inside _c2.
    EXPECT_EQ(expression.indexOfName(L"c2"), -1);
    // The values follow the order of the list: b is 6, a is 2 and _c2 is 3, so the result is 12 +
    // 2 = 14.
    const double values[] = {6, 2, 3};
    double result = 0;
    ASSERT_EQ(expression.evaluate(values, result), ZrExpressionFault::kNone);
    EXPECT_EQ(result, 14);
}

TEST(Expression, RenamingRewritesWholeNamesOnlyAndKeepsTheRest) {
    const ZrExpression expression = ZrExpression::parse(L"(width+  width2)*width / max(width,1)");
    // width2 only begins with the old name and stays, as does the double space.
    EXPECT_EQ(utf8(expression.renamed(L"width", L"span")), "(span+  width2)*span / max(span,1)");
    EXPECT_EQ(utf8(expression.renamed(L"height", L"span")), utf8(expression.text()));
    // A text that does not parse comes back unchanged, although the old name stands in it.
    const ZrExpression broken = ZrExpression::parse(L"width +");
    EXPECT_EQ(utf8(broken.renamed(L"width", L"span")), "width +");
}

TEST(Expression, DepthAndLengthAreBoundedWithAClearError) {
    // Builds 1 inside the given number of parentheses.
    auto nested = [](int levels) {
        return std::wstring(static_cast<std::size_t>(levels), L'(') + L"1" +
               std::wstring(static_cast<std::size_t>(levels), L')');
    };
    // 63 parentheses and the unary level inside them: the deepest that parses.
    EXPECT_TRUE(ZrExpression::parse(nested(ZrExpression::kMaxDepth - 1).c_str()).isValid());
    const char* tooDeep = "the expression nests more than 64 levels deep";
    const std::wstring texts[] = {
        nested(ZrExpression::kMaxDepth),
        nested(4000),
        std::wstring(5000, L'-') + L"1",
    };
    // One level too many, thousands of parentheses and thousands of signs must end in the same
    // error, so the limit has to stop the parser on the way down and not after it.
    for (const std::wstring& text : texts) {
        const ZrExpression expression = ZrExpression::parse(text.c_str());
        EXPECT_FALSE(expression.isValid()) << text.size();
        EXPECT_EQ(utf8(expression.error().message), tooDeep) << text.size();
    }
    std::wstring powers = L"2";
    // Powers group from the right, so a hundred of them nest as deeply as parentheses would, in a
    // text of only 201 characters.
    for (int i = 0; i < 100; ++i)
        powers += L"^1";
    EXPECT_EQ(utf8(ZrExpression::parse(powers.c_str()).error().message), tooDeep);

    // A long flat sum is not deep: it parses, and evaluates on a bounded stack.
    std::wstring sum = L"1";
    // Ends at 9999 characters, the longest sum of this form within the limit.
    while (sum.size() + 2 <= static_cast<std::size_t>(ZrExpression::kMaxLength))
        sum += L"+1";
    const ZrExpression flat = ZrExpression::parse(sum.c_str());
    ASSERT_TRUE(flat.isValid());
    double value = 0;
    ASSERT_EQ(flat.evaluate(nullptr, value), ZrExpressionFault::kNone);
    // Every other character is a 1, so 9999 characters hold 5000 of them.
    EXPECT_EQ(value, static_cast<double>((sum.size() + 1) / 2));
    // Two characters more make 10001; the error points at the first one beyond the limit.
    const ZrExpression tooLong = ZrExpression::parse((sum + L"+1").c_str());
    EXPECT_EQ(tooLong.error().position, ZrExpression::kMaxLength);
    EXPECT_EQ(utf8(tooLong.error().message), "the expression is longer than 10000 characters");
}

TEST(Expression, ReservedWordsAndNames) {
    // Reserved words match whole and by case, so Sin, pi2 and mm_ remain free as names.
    for (const wchar_t* word : {L"sin", L"log10", L"pi", L"e", L"mm", L"ft", L"deg", L"rad"})
        EXPECT_TRUE(ZrExpression::isReservedName(word)) << utf8(word);
    for (const wchar_t* word : {L"width", L"Sin", L"pi2", L"mm_"})
        EXPECT_FALSE(ZrExpression::isReservedName(word)) << utf8(word);
    EXPECT_TRUE(ZrExpression::isName(L"_a1"));
    // Letters are the plain ASCII ones: a-umlaut does not make a name.
    for (const wchar_t* text : {L"", L"1a", L"a b", L"a-b", L"\u00e4"})
        EXPECT_FALSE(ZrExpression::isName(text)) << utf8(text);
}

// Each listed function is one the parser takes, reserved as a name; the list is complete.
TEST(Expression, FunctionNamesAreTheFunctionsThatParse) {
    const ZrArray<ZrString> names = ZrExpression::functionNames();
    // The fixed count catches a function that is added or dropped without this test being looked
    // at.
    ASSERT_EQ(names.length(), 18);
    for (const ZrString& name : names) {
        EXPECT_TRUE(ZrExpression::isReservedName(name)) << utf8(name);
        // These four are called with two arguments and the others with one, since a wrong count is
        // a parse error. The call is only parsed, so whether 1 suits the function plays no part.
        const bool twoArguments = name == ZrString(L"atan2") || name == ZrString(L"pow") ||
                                  name == ZrString(L"min") || name == ZrString(L"max");
        const ZrString call = ZrString::fromUtf8(utf8(name) + (twoArguments ? "(1, 2)" : "(1)"));
        EXPECT_TRUE(ZrExpression::parse(call).isValid()) << utf8(call);
    }
    // Constants and units are reserved as well, but they are not functions and must not be listed.
    for (const wchar_t* other : {L"pi", L"e", L"mm"})
        EXPECT_FALSE(names.contains(other)) << utf8(other);
}

TEST(Expression, CopiesAndMovesKeepTheTree) {
    ZrExpression original = ZrExpression::parse(L"a + 1");
    // Taken before the move, so the copy has to keep its text when the original is emptied.
    ZrExpression copy = original;
    ZrExpression moved = std::move(original);
    EXPECT_EQ(utf8(copy.text()), "a + 1");
    EXPECT_EQ(moved.nameCount(), 1);
    EXPECT_FALSE(original.isValid()); // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(utf8(original.error().message), "the expression is empty");
    // Assigning over an expression that already holds a tree is a separate path from constructing
    // a copy.
    copy = moved;
    EXPECT_EQ(copy.nameCount(), 1);
}

} // namespace
