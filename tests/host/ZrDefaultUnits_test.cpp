// The built-in host's constant-expression evaluator and unit formatting.
#include <zrparameter/host/ZrDefaultCoreServices.h>
#include <zrparameter/platform/ZrHostApi.h>
#include <zrparameter/testing/ScriptedCoreServices.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

namespace {

// The result is an integer only while every step stays whole and fits 32 bits. Division gives a
// real even when it comes out even, as in 8/2, and 46341*46341 = 2147488281 passes the limit of
// 2147483647 and turns real.
TEST(DefaultConstantExpression, EvaluatesConstants) {
    // A result that has turned real stays so: 3000000000-2999999999 is 1.0, not the integer 1,
    // because its operands already exceed 32 bits. The smallest integer, -2147483648, is still
    // one, but its negation is not.
    const struct {
        const wchar_t* text;
        short resultType;
        ZrDbEvalVariant value;
    } cases[] = {
        {L"720", ZrDb::kResultInteger, std::int32_t{720}},
        {L"-450", ZrDb::kResultInteger, std::int32_t{-450}},
        {L" 1 + 2 * 3 ", ZrDb::kResultInteger, std::int32_t{7}},
        {L"(1+2)*3", ZrDb::kResultInteger, std::int32_t{9}},
        {L"-(3-5)", ZrDb::kResultInteger, std::int32_t{2}},
        {L"2*-3", ZrDb::kResultInteger, std::int32_t{-6}},
        {L"10-2-3", ZrDb::kResultInteger, std::int32_t{5}},
        {L"2.5", ZrDb::kResultReal, 2.5},
        {L"1e3", ZrDb::kResultReal, 1000.0},
        {L"1E+2-1", ZrDb::kResultReal, 99.0},
        {L"2e-1+1", ZrDb::kResultReal, 1.2},
        {L"10/4", ZrDb::kResultReal, 2.5},
        {L"8/2", ZrDb::kResultReal, 4.0},
        {L"1+0.5", ZrDb::kResultReal, 1.5},
        {L"2147483647+1", ZrDb::kResultReal, 2147483648.0},
        {L"-2147483647-1", ZrDb::kResultInteger, std::int32_t{-2147483647 - 1}},
        {L"-(-2147483647-1)", ZrDb::kResultReal, 2147483648.0},
        {L"46341*46341", ZrDb::kResultReal, 2147488281.0},
        {L"3000000000-2999999999", ZrDb::kResultReal, 1.0},
        {L"99999999999999999999", ZrDb::kResultReal, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ZrString(c.text).toUtf8());
        ZrDbEvalVariant value;
        ASSERT_TRUE(zrdbIsExpressionAConstant(c.text, value));
        // The type is checked on its own, so that a real 4.0 and an integer 4 cannot pass for each
        // other.
        EXPECT_EQ(value.resultType(), c.resultType);
        EXPECT_TRUE(value == c.value);
    }
}

// A number is read without the rest of the text; the speed is in the benchmarks.
TEST(DefaultConstantExpression, ReadsLongSums) {
    // Each row gives one term and the total of 40000 of them: 0.5 makes 20000 and -2e0 makes
    // -80000. The last also puts a sign right after each plus. All partial sums are exact in a
    // double, so comparing for equality is sound.
    const struct {
        std::wstring text;
        short resultType;
        ZrDbEvalVariant value;
    } cases[] = {
        {L"1", ZrDb::kResultInteger, std::int32_t{40000}},
        {L"0.5", ZrDb::kResultReal, 20000.0},
        {L"-2e0", ZrDb::kResultReal, -80000.0},
    };
    // The row is copied because the loop lengthens its text.
    for (auto c : cases) {
        // The single term is saved first, since c.text grows with each pass.
        const std::wstring term = c.text;
        // Counting starts at 1 because the text already holds one term; 39999 more make 40000.
        for (int i = 1; i < 40000; ++i)
            c.text += L"+" + term;
        SCOPED_TRACE(ZrString(term.c_str()).toUtf8());
        ZrDbEvalVariant value;
        ASSERT_TRUE(zrdbIsExpressionAConstant(c.text.c_str(), value));
        EXPECT_EQ(value.resultType(), c.resultType);
        EXPECT_TRUE(value == c.value);
    }
}

TEST(DefaultConstantExpression, RefusesWhatIsNotAConstant) {
    // The brackets balance, so only the depth can be the reason for refusal. A parser that called
    // itself for each bracket or sign without a limit could exhaust the stack here.
    const std::wstring deep = std::wstring(100000, L'(') + L"1" + std::wstring(100000, L')');
    const std::wstring signs = std::wstring(100000, L'-') + L"1";
    // The texts fail for different reasons: names, division by zero, unfinished or trailing input,
    // and values beyond a double, either as written (1e999) or as computed (1e308*10).
    const wchar_t* texts[] = {L"abc", L"2*x",   L"pi",        L"1/0",       L"1/(2-2)",
                              L"",    L"  ",    L"1+",        L"(1",        L"1)",
                              L"2 3", L"1.5.2", L"1e999",     L"1e308*10",  L"12mm",
                              L"1e",  L"1e+",   deep.c_str(), signs.c_str()};
    for (const wchar_t* text : texts) {
        // Cutting the trace to 20 characters keeps the two huge texts out of a failure report.
        SCOPED_TRACE(ZrString(text).toUtf8().substr(0, 20));
        // A recognisable value shows that a refusal leaves the caller's variant alone.
        ZrDbEvalVariant value(L"untouched");
        EXPECT_FALSE(zrdbIsExpressionAConstant(text, value));
        EXPECT_TRUE(value == ZrDbEvalVariant(L"untouched"));
    }
}

// Reals take a short form that drops needless digits, so 0.1 stays 0.1, and a variant without a
// value gives an empty text.
TEST(DefaultEvalVariantToString, TextForms) {
    const struct {
        ZrDbEvalVariant value;
        const wchar_t* text;
    } cases[] = {
        {2.5, L"2.5"},
        {0.1, L"0.1"},
        {1e20, L"1e+20"},
        {-0.000125, L"-0.000125"},
        {std::int32_t{-7}, L"-7"},
        {std::int16_t{12}, L"12"},
        {L"some text", L"some text"},
        {ZrDbEvalVariant(), L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zrdbEvalVariantToString(c.value).compare(c.text), 0) << ZrString(c.text).toUtf8();
}

// The helpers turn a formatting call into one string, so a test can compare text and failure
// alike; "(failed)" is not something a number could be formatted as.
class DefaultUnitsTest : public ::testing::Test {
protected:
    ZrHost::DefaultCoreServices core; // fresh unit settings for each test
    ZrHost::ScopedInstall<ZrHost::CoreServices> install{core};

    std::wstring distance(double value, int unit, int precision) {
        wchar_t buffer[256] = {};
        return zrdbRToS(value, unit, precision, buffer, 256) == hostCallOk ? buffer : L"(failed)";
    }
    std::wstring angle(double radians, int unit, int precision) {
        wchar_t buffer[256] = {};
        return zrdbAngToS(radians, unit, precision, buffer, 256) == hostCallOk ? buffer
                                                                               : L"(failed)";
    }
};

// A unit or precision of -1 means the current LUNITS or LUPREC; other values are used as given and
// leave the settings alone.
TEST_F(DefaultUnitsTest, FormatsDistances) {
    EXPECT_EQ(distance(15.5, 2, 4), L"15.5000");
    EXPECT_EQ(distance(15.5, 1, 4), L"1.5500E+01");
    // Rounding to two places leaves zero, and the minus sign must go with it.
    EXPECT_EQ(distance(-0.00001, 2, 2), L"0.00");
    EXPECT_EQ(distance(15.5, -1, -1), L"15.5000"); // decimal, 4 places by default
    ASSERT_EQ(core.setVariable(L"LUNITS", 1), hostCallOk);
    ASSERT_EQ(core.setVariable(L"luprec", 2), hostCallOk);
    EXPECT_EQ(distance(15.5, -1, -1), L"1.55E+01");
    // Unit 4 cannot be formatted, and 9 places is one more than the limit of 8.
    EXPECT_EQ(distance(15.5, 4, 2), L"(failed)");
    EXPECT_EQ(distance(15.5, 2, 9), L"(failed)");
    // The variable accepts 4 although formatting does not, so the failure only comes when the
    // setting is used.
    ASSERT_EQ(core.setVariable(L"LUNITS", 4), hostCallOk);
    EXPECT_EQ(distance(15.5, -1, -1), L"(failed)");
}

// Angles come in as radians whatever the unit: pi/2 is 90 in unit 0 and 1.5708r in unit 3. Units 1
// and 2 are refused, although AUNITS may hold them.
TEST_F(DefaultUnitsTest, FormatsAngles) {
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(angle(pi / 2, 0, 0), L"90");
    EXPECT_EQ(angle(-pi / 2, 0, 2), L"-90.00");
    EXPECT_EQ(angle(-0.0, 0, 0), L"0");
    EXPECT_EQ(angle(pi / 2, 3, 4), L"1.5708r");
    EXPECT_EQ(angle(pi / 2, -1, -1), L"90"); // decimal degrees, no places by default
    ASSERT_EQ(core.setVariable(L"AUNITS", 3), hostCallOk);
    ASSERT_EQ(core.setVariable(L"AUPREC", 3), hostCallOk);
    EXPECT_EQ(angle(pi, -1, -1), L"3.142r");
    EXPECT_EQ(angle(pi, 1, 0), L"(failed)");
    EXPECT_EQ(angle(pi, 2, 0), L"(failed)");
}

TEST_F(DefaultUnitsTest, FormattingNeverPassesTheCapacity) {
    wchar_t buffer[8];
    // The marker shows every character that a call writes, including any that a failed call leaves
    // behind.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    EXPECT_EQ(zrdbRToS(15.5, 2, 2, buffer, 6), hostCallOk); // "15.50" and its terminator
    EXPECT_EQ(std::wstring(buffer), L"15.50");
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // "15.5000" has 7 characters and needs 8 with its terminator, so a capacity of 7 is one short.
    // The angle on the next line, "1.0000r", is just as long and is offered 6.
    EXPECT_EQ(zrdbRToS(15.5, 2, 4, buffer, 7), hostCallFailed);
    EXPECT_EQ(zrdbAngToS(1.0, 3, 4, buffer, 6), hostCallFailed);
    // This number has 301 digits before the point, far more than a modest scratch buffer would
    // hold.
    EXPECT_EQ(zrdbRToS(1e300, 2, 8, buffer, 8), hostCallFailed);
    // None of the three failures may write even a part. The length is given because the buffer has
    // no terminator now.
    EXPECT_EQ(std::wstring(buffer, 8), std::wstring(8, L'#'));
    EXPECT_EQ(zrdbRToS(15.5, 2, 2, nullptr, 0), hostCallFailed);
}

TEST_F(DefaultUnitsTest, ParsesDistances) {
    double value = -1.0;
    EXPECT_EQ(zrdbDisToF(L"12.5", 2, &value), hostCallOk);
    EXPECT_EQ(value, 12.5);
    // Blanks around the number are skipped.
    EXPECT_EQ(zrdbDisToF(L" 1.25E+01 ", 1, &value), hostCallOk);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(zrdbDisToF(L"-3", -1, &value), hostCallOk);
    EXPECT_EQ(value, -3.0);
    // The reset lets the check after the six failing calls show that none of them wrote a result.
    value = -1.0;
    for (const wchar_t* text : {L"abc", L"12 m", L"", L"inf"})
        EXPECT_EQ(zrdbDisToF(text, 2, &value), hostCallFailed);
    EXPECT_EQ(zrdbDisToF(L"12.5", 5, &value), hostCallFailed);
    // The setting itself is allowed, but parsing "12.5" in unit 5 fails whether the unit is named
    // or comes from LUNITS.
    ASSERT_EQ(core.setVariable(L"LUNITS", 5), hostCallOk);
    EXPECT_EQ(zrdbDisToF(L"12.5", -1, &value), hostCallFailed);
    EXPECT_EQ(value, -1.0);
    // Engineering and architectural units take a plain number as inches.
    EXPECT_EQ(zrdbDisToF(L"12.5", 4, &value), hostCallOk);
    EXPECT_EQ(value, 12.5);
    ASSERT_EQ(core.setVariable(L"LUNITS", 3), hostCallOk);
    EXPECT_EQ(zrdbDisToF(L"7", -1, &value), hostCallOk);
    EXPECT_EQ(value, 7.0);
}

// A host that cannot read its unit settings: a call that needs one fails and
// writes nothing; a call that names its settings does not ask.
TEST(DefaultUnitsWithoutSettings, ASettingThatCannotBeReadFailsTheCall) {
    ZrTest::ScriptedCoreServices core;
    // With this set the host fails to answer for its variables, so a call can succeed only if it
    // never asks.
    core.variablesMissing = true;
    ZrHost::ScopedInstall<ZrHost::CoreServices> install{core};
    wchar_t buffer[32];
    double value = -1.0;
    const struct {
        const char* what;
        // The lambdas refer to the buffer and value above rather than copying them, so the loop
        // can refill the buffer before each call and look at it afterwards.
        std::function<int()> call;
        int answer;
    } cases[] = {
        {"distance units", [&] { return zrdbRToS(1.5, -1, 2, buffer, 32); }, hostCallFailed},
        {"distance precision", [&] { return zrdbRToS(1.5, 2, -1, buffer, 32); }, hostCallFailed},
        {"angle units", [&] { return zrdbAngToS(1.5, -1, 2, buffer, 32); }, hostCallFailed},
        {"angle precision", [&] { return zrdbAngToS(1.5, 3, -1, buffer, 32); }, hostCallFailed},
        {"parsed distance units", [&] { return zrdbDisToF(L"2.5", -1, &value); }, hostCallFailed},
        {"named settings", [&] { return zrdbRToS(1.5, 2, 2, buffer, 32); }, hostCallOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        EXPECT_EQ(c.call(), c.answer);
        // Exactly four characters are compared, the length of "1.50"; this also works after a
        // failure, when no terminator has been written.
        EXPECT_EQ(std::wstring(buffer, 4), c.answer == hostCallOk ? L"1.50" : L"####");
        // The only parsing row fails, so the value must be the same after every row.
        EXPECT_EQ(value, -1.0);
    }
}

} // namespace
