// Value and unit utilities: text to typed values, numeric reads, current-precision
// rewriting of angles and distances, unit settings and resource strings.
#include <zrparameter/editing/ZrParameterUtil.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/testing/ScriptedCoreServices.h>
#include <zrparameter/testing/ScriptedModuleHost.h>
#include <zrparameter/testing/ScriptedRuntimeServices.h>
#include <zrparameter/testing/ScriptedUnitsDbServices.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using ZrTest::CallLog;

// One text with the outcome it must have. In refused cases `stored` repeats the start value,
// because a failed parse must not touch the target.
struct ParseCase {
    const wchar_t* text;
    Zrk::ErrorStatus status;
    ZrDbEvalVariant stored; // what the value holds afterwards
};

// The type of `start` selects the parsing rules, as stringToEvalVariant converts to the type the
// value already has. Every case works on a new copy, so one result cannot hide in the next.
void expectParses(const ZrDbEvalVariant& start, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(ZrString(c.text).toUtf8());
        ZrDbEvalVariant value = start;
        EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(c.text), value), c.status);
        // The type is compared on its own, so the check does not depend on how == treats values of
        // different types.
        EXPECT_EQ(value.getType(), c.stored.getType());
        EXPECT_TRUE(value == c.stored);
    }
}

TEST(StringToEvalVariant, Real) {
    // 9.75 is no case's parsed result, so an unwanted write after a refusal would show.
    const ZrDbEvalVariant start(9.75);
    // The whole text must be one finite decimal number, with blanks allowed around it. Anything
    // left over ("2.5x"), an unfinished exponent ("1e"), hexadecimal, inf and nan are refused, and
    // so is 1e999, which overflows a double. These are forms that the C library's own wcstod would
    // accept in full or in part.
    expectParses(start, {
                            {L"2.5", Zrk::statusOk, 2.5},
                            {L"  2.5 \t\n", Zrk::statusOk, 2.5},
                            {L"+2.5", Zrk::statusOk, 2.5},
                            {L"-1e3", Zrk::statusOk, -1000.0},
                            {L".5", Zrk::statusOk, 0.5},
                            {L"7", Zrk::statusOk, 7.0},
                            {L"2.5 word", Zrk::statusInvalidInput, start},
                            {L"2.5x", Zrk::statusInvalidInput, start},
                            {L"word", Zrk::statusInvalidInput, start},
                            {L"", Zrk::statusInvalidInput, start},
                            {L"   ", Zrk::statusInvalidInput, start},
                            {L"+-2", Zrk::statusInvalidInput, start},
                            {L"1e", Zrk::statusInvalidInput, start},
                            {L"inf", Zrk::statusInvalidInput, start},
                            {L"-infinity", Zrk::statusInvalidInput, start},
                            {L"nan", Zrk::statusInvalidInput, start},
                            {L"0x1p3", Zrk::statusInvalidInput, start},
                            {L"1e999", Zrk::statusInvalidInput, start},
                        });
}

TEST(StringToEvalVariant, LongTrailingWordIsRefusedSafely) {
    ZrDbEvalVariant value(9.75);
    // A valid number followed by 100,000 letters: a matcher that recursed for each character could
    // exhaust the stack before it refused the text.
    const std::wstring text = L"2.5 " + std::wstring(100000, L'w');
    EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(text.c_str()), value),
              Zrk::statusInvalidInput);
    EXPECT_TRUE(value == ZrDbEvalVariant(9.75));
}

TEST(StringToEvalVariant, Int32) {
    const ZrDbEvalVariant start(std::int32_t{77});
    // As with reals, the whole text has to match. The range is checked before narrowing:
    // 4294967308 cut to 32 bits would pass as 12, and the 23-digit number does not even fit 64
    // bits. The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit an int before the minus is applied.
    expectParses(start, {
                            {L"12", Zrk::statusOk, std::int32_t{12}},
                            {L" -12 ", Zrk::statusOk, std::int32_t{-12}},
                            {L"+7", Zrk::statusOk, std::int32_t{7}},
                            {L"2147483647", Zrk::statusOk, std::int32_t{2147483647}},
                            {L"-2147483648", Zrk::statusOk, std::int32_t{-2147483647 - 1}},
                            {L"2147483648", Zrk::statusInvalidInput, start},
                            {L"-2147483649", Zrk::statusInvalidInput, start},
                            {L"4294967308", Zrk::statusInvalidInput, start}, // 2^32 + 12
                            {L"99999999999999999999999", Zrk::statusInvalidInput, start},
                            {L"12.5", Zrk::statusInvalidInput, start},
                            {L"12 word", Zrk::statusInvalidInput, start},
                            {L"0x10", Zrk::statusInvalidInput, start},
                            {L"abc", Zrk::statusInvalidInput, start},
                            {L"", Zrk::statusInvalidInput, start},
                        });
}

TEST(StringToEvalVariant, Int16) {
    const ZrDbEvalVariant start(std::int16_t{-5});
    // The 16-bit rules are looser: a leading integer is enough and the rest is ignored, so "12.5"
    // and "12 word" both give 12. The range is symmetric, from -32767 to 32767, which refuses
    // -32768 although the type could hold it. The three large numbers would each wrap to 12 at 16,
    // 32 or 64 bits, so they catch a range check made after truncation.
    expectParses(start, {
                            {L"32767", Zrk::statusOk, std::int16_t{32767}},
                            {L"-32767", Zrk::statusOk, std::int16_t{-32767}},
                            {L"12 word", Zrk::statusOk, std::int16_t{12}},
                            {L"12.5", Zrk::statusOk, std::int16_t{12}},
                            {L"  +3", Zrk::statusOk, std::int16_t{3}},
                            {L"-32768", Zrk::statusInvalidInput, start},
                            {L"32768", Zrk::statusInvalidInput, start},
                            {L"65548", Zrk::statusInvalidInput, start},                // 2^16 + 12
                            {L"4294967308", Zrk::statusInvalidInput, start},           // 2^32 + 12
                            {L"18446744073709551628", Zrk::statusInvalidInput, start}, // 2^64 + 12
                            {L"- 5", Zrk::statusInvalidInput, start},
                            {L"word 12", Zrk::statusInvalidInput, start},
                            {L"", Zrk::statusInvalidInput, start},
                        });
}

TEST(StringToEvalVariant, OtherTypes) {
    // A value without a type gives no rule for reading the text, so it is refused and stays
    // untyped.
    ZrDbEvalVariant untyped;
    EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(L"12"), untyped),
              Zrk::statusUntypedValue);
    EXPECT_EQ(untyped.getType(), ZrDb::kDwgNull);

    ZrDbEvalVariant text(L"old");
    // Text is stored exactly as given, leading blank included, and an empty string is a valid
    // value here, unlike for the numeric types.
    EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(L" 2.5 word"), text), Zrk::statusOk);
    EXPECT_TRUE(text == ZrDbEvalVariant(L" 2.5 word"));
    EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(), text), Zrk::statusOk);
    EXPECT_TRUE(text == ZrDbEvalVariant(L""));

    // 64-bit integers have a type but no conversion, which is a different status from untyped; the
    // old value stays.
    ZrDbEvalVariant wide(std::int64_t{4});
    EXPECT_EQ(ZrParameterUtil::stringToEvalVariant(ZrString(L"12"), wide), Zrk::statusNotSupported);
    EXPECT_TRUE(wide == ZrDbEvalVariant(std::int64_t{4}));
}

// Reals and 16- or 32-bit integers are widened to double. Everything else yields -1.0, even the
// text "2.5" and a 64-bit 3, so a caller cannot tell that answer from a genuine -1. The case of
// -70000 lies outside 16 bits and shows that the full 32-bit value is read.
TEST(EvalVarInDouble, ByType) {
    const struct {
        ZrDbEvalVariant value;
        double expected;
    } cases[] = {
        {2.5, 2.5},
        {std::int32_t{-70000}, -70000.0},
        {std::int16_t{-5}, -5.0},
        {ZrDbEvalVariant(), -1.0},
        {L"2.5", -1.0},
        {std::int64_t{3}, -1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZrParameterUtil::evalVarInDouble(c.value), c.expected);
}

// Replaces both host services: `db` records the evaluation and formatting calls, while `core`
// answers and logs the system variable reads.
class CurrentPrecisionTest : public ::testing::Test {
protected:
    ZrTest::ScriptedUnitsDbServices db;
    ZrTest::ScriptedCoreServices core;
    ZrHost::ScopedInstall<ZrHost::DbServices> installDb{db};
    ZrHost::ScopedInstall<ZrHost::CoreServices> installCore{core};
};

// The text is evaluated as degrees, reduced, then converted to radians for formatting. Reduction
// applies only beyond a full turn and keeps the sign: 360 stays 2*pi, 720 becomes 0, 1000 becomes
// 280 degrees, and -450 becomes -90 degrees, or -pi/2. "2*180" shows that expressions are
// evaluated. The reduction has to come before the multiplication by pi, since 1e308 * pi overflows
// to infinity.
TEST_F(CurrentPrecisionTest, AngleIsFormattedInRadiansReducedBeyondAFullTurn) {
    constexpr double pi = std::numbers::pi;
    const struct {
        const wchar_t* text;
        double radians;
    } cases[] = {
        {L"90", pi / 2},
        {L"720", 0.0},
        {L"360", 2 * pi},
        {L"-360", -2 * pi},
        {L"-450", -pi / 2},
        {L"1000", 280 * pi / 180},
        {L"-90.5", -90.5 * pi / 180},
        {L"370.5", 10.5 * pi / 180},
        {L"2*180", 2 * pi},
        // Beyond the range where degrees times pi is finite.
        {L"1e308", std::fmod(1e308, 360.0) * pi / 180},
        {L"-1e308", -std::fmod(1e308, 360.0) * pi / 180},
        {L"179769313486231570e291", std::fmod(1.7976931348623157e308, 360.0) * pi / 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ZrString(c.text).toUtf8());
        // The recorder is shared by all cases, so it is emptied for the exact count of one call
        // below.
        db.angleCalls.clear();
        ZrString text(c.text);
        ZrParameterUtil::ConvertToCurrentPrecision(text, true, false);
        ASSERT_EQ(db.angleCalls.size(), 1u);
        const ZrTest::FormatCall& call = db.angleCalls[0];
        // A tolerance is needed because the order of the floating-point steps can change the last
        // digits.
        EXPECT_NEAR(call.value, c.radians, 1e-12);
        EXPECT_EQ(call.unit, -1);
        EXPECT_EQ(call.precision, -1);
        EXPECT_EQ(call.capacity, 256u);
        EXPECT_TRUE(call.bufferZeroed);
        EXPECT_EQ(text.compare(L"formatted"), 0);
    }
}

TEST_F(CurrentPrecisionTest, AngleTextStaysWhenAStepIsRefused) {
    // Text that does not evaluate to a number stops the conversion at its first step and stays as
    // it is.
    ZrString text(L"abc");
    ZrParameterUtil::ConvertToCurrentPrecision(text, true, false);
    EXPECT_EQ(text.compare(L"abc"), 0);

    ZrDbEvalVariant untypedResult(std::int32_t{45}); // result type code 0
    // Overrides the evaluator's answer. The value 45 is present, but without a result type it is
    // not taken as a number, and no formatting is attempted.
    db.constantAnswer = untypedResult;
    text = ZrString(L"45");
    ZrParameterUtil::ConvertToCurrentPrecision(text, true, false);
    EXPECT_EQ(text.compare(L"45"), 0);
    EXPECT_TRUE(db.angleCalls.empty());

    // The evaluator works normally again, so this pass gets as far as formatting, which then
    // fails. The single recorded call confirms that the two earlier passes stopped sooner.
    db.constantAnswer.reset();
    db.formatAnswer = hostCallFailed;
    ZrParameterUtil::ConvertToCurrentPrecision(text, true, false);
    EXPECT_EQ(db.angleCalls.size(), 1u);
    EXPECT_EQ(text.compare(L"45"), 0);
}

// LUNITS 3 and 4 are replaced by unit 2, while other settings pass -1 on to the formatter. With
// keepCurrentUnits the unit is -1 even for LUNITS 4, and the variable is not read at all, which
// the log check confirms.
TEST_F(CurrentPrecisionTest, DistanceUsesDecimalUnitsForEngineeringAndArchitectural) {
    const struct {
        short lunits;
        bool keepCurrentUnits;
        int unit;
        bool readsLunits;
    } cases[] = {
        {4, false, 2, true},  {4, true, -1, false}, {3, false, 2, true},
        {2, false, -1, true}, {1, false, -1, true}, {5, false, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LUNITS " << c.lunits << " keep " << c.keepCurrentUnits);
        core.variableAnswers[L"LUNITS"] = c.lunits;
        core.log.clear();
        db.distanceCalls.clear();
        db.realCalls.clear();
        ZrString text(L"1'-0 1/2\"");
        ZrParameterUtil::ConvertToCurrentPrecision(text, false, c.keepCurrentUnits);
        ASSERT_EQ(db.distanceCalls.size(), 1u);
        EXPECT_EQ(db.distanceCalls[0].text, L"1'-0 1/2\"");
        // The text is read with unit -1 in every case; the switch to decimal affects the output
        // alone.
        EXPECT_EQ(db.distanceCalls[0].unit, -1);
        ASSERT_EQ(db.realCalls.size(), 1u);
        const ZrTest::FormatCall& call = db.realCalls[0];
        // One foot is 12 inches, plus no whole inches and a half: 12 + 0 + 0.5 = 12.5.
        EXPECT_EQ(call.value, 12.5);
        EXPECT_EQ(call.unit, c.unit);
        EXPECT_EQ(call.precision, -1);
        EXPECT_EQ(call.capacity, 256u);
        EXPECT_TRUE(call.bufferZeroed);
        EXPECT_EQ(core.log, c.readsLunits ? CallLog{"getvar(LUNITS)"} : CallLog{});
        EXPECT_EQ(text.compare(L"formatted"), 0);
    }
}

TEST_F(CurrentPrecisionTest, DistanceTextStaysWhenAStepIsRefused) {
    // When the distance cannot be read there is no number to format, so the formatter must not be
    // called.
    db.distanceAnswer = hostCallFailed;
    ZrString text(L"12.5");
    ZrParameterUtil::ConvertToCurrentPrecision(text, false, false);
    EXPECT_TRUE(db.realCalls.empty());
    EXPECT_EQ(text.compare(L"12.5"), 0);

    // Reading succeeds again, which moves the failure to the second step; the original text must
    // survive that too.
    db.distanceAnswer = hostCallOk;
    db.formatAnswer = hostCallFailed;
    ZrParameterUtil::ConvertToCurrentPrecision(text, false, false);
    EXPECT_EQ(db.realCalls.size(), 1u);
    EXPECT_EQ(text.compare(L"12.5"), 0);
}

// A host that fills the whole buffer without a terminating zero must not make
// the text read past the buffer.
TEST_F(CurrentPrecisionTest, UnterminatedHostTextIsReadNoFurtherThanTheBuffer) {
    db.fillWithoutTerminator = true;
    for (const bool angular : {true, false}) {
        ZrString text(L"90");
        ZrParameterUtil::ConvertToCurrentPrecision(text, angular, true);
        // The buffer has 256 characters, as the capacity checks above show. Keeping the last one
        // for the terminator leaves 255 for the text.
        EXPECT_EQ(text.toUtf8(), std::string(255, 'x')) << (angular ? "angle" : "distance");
    }
}

// The log fixes the order of the reads. The values are signed and widened with their sign, so -1
// becomes 0xFFFFFFFF; widening it as an unsigned 16-bit number would give 65535.
TEST(SysVarUnitsAndPrecision, ReadsInOrderAndWidensWithSign) {
    ZrTest::ScriptedCoreServices core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> install(core);
    core.variableAnswers = {{L"LUPREC", 3}, {L"LUNITS", 4}, {L"AUPREC", -1}, {L"AUNITS", 1}};
    unsigned int linearPrecision = 0, linearUnits = 0, angularPrecision = 0, angularUnits = 0;
    EXPECT_TRUE(ZrParameterUtil::getSysVarUnitsAndPrecision(linearPrecision, linearUnits,
                                                            angularPrecision, angularUnits));
    EXPECT_EQ(core.log,
              (CallLog{"getvar(LUPREC)", "getvar(LUNITS)", "getvar(AUPREC)", "getvar(AUNITS)"}));
    EXPECT_EQ(linearPrecision, 3u);
    EXPECT_EQ(linearUnits, 4u);
    EXPECT_EQ(angularPrecision, 0xFFFFFFFFu);
    EXPECT_EQ(angularUnits, 1u);

    core.variableAnswers.clear();
    // Missing variables are no failure: the call still returns true and writes zeros. The results
    // of the first call would add up to 7 after unsigned wrap-around, so leftovers cannot pass the
    // sum check.
    core.variablesMissing = true;
    EXPECT_TRUE(ZrParameterUtil::getSysVarUnitsAndPrecision(linearPrecision, linearUnits,
                                                            angularPrecision, angularUnits));
    EXPECT_EQ(linearPrecision + linearUnits + angularPrecision + angularUnits, 0u);
}

TEST(SysVarUnitsAndPrecision, BuiltInDefaults) {
    ZrHost::DefaultCoreServices builtIn;
    ZrHost::ScopedInstall<ZrHost::CoreServices> install(builtIn);
    // Each start value differs from the default expected below, so an output left unwritten is
    // noticed.
    unsigned int linearPrecision = 0, linearUnits = 0, angularPrecision = 9, angularUnits = 9;
    ZrParameterUtil::getSysVarUnitsAndPrecision(linearPrecision, linearUnits, angularPrecision,
                                                angularUnits);
    EXPECT_EQ(linearPrecision, 4u);
    EXPECT_EQ(linearUnits, 2u);
    EXPECT_EQ(angularPrecision, 0u);
    EXPECT_EQ(angularUnits, 0u);
}

// Gives each test a resource module with one known string, number 7, and records the load calls.
class ResourceStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object's own address serves as a distinct non-null handle, which the test compares
        // with the one passed to the load call.
        runtime.resourceModule = reinterpret_cast<HMODULE>(&runtime);
        runtime.strings[7] = L"Parameters";
        ZrTest::setResourceModule(runtime.resourceModule);
    }

    // Declared first, so it is built before SetUp changes the module and destroyed after the other
    // members.
    ZrTest::ScopedResourceModule keepResourceModule;
    ZrTest::ScriptedRuntimeServices runtime;
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> install{runtime};
};

TEST_F(ResourceStringTest, LoadsFromTheResourceModule) {
    EXPECT_EQ(ZrParameterUtil::getResourceString(7).compare(L"Parameters"), 0);
    ASSERT_EQ(runtime.loadCalls.size(), 1u);
    EXPECT_EQ(runtime.loadCalls[0].first, runtime.resourceModule);
    EXPECT_EQ(runtime.loadCalls[0].second, 7u);
}

TEST_F(ResourceStringTest, MissingStringIsEmpty) {
    // Text the host supplies along with a failed load must be dropped, so the result is empty and
    // not "rubbish".
    runtime.textOnFailure = L"rubbish";
    EXPECT_TRUE(ZrParameterUtil::getResourceString(8).isEmpty());
    // String 7 exists in the fixture's module, so the empty result comes from the null module. The
    // load is still attempted, with the null handle passed on as it is.
    ZrTest::setResourceModule(nullptr);
    EXPECT_TRUE(ZrParameterUtil::getResourceString(7).isEmpty());
    EXPECT_EQ(runtime.loadCalls.back().first, nullptr);
}

} // namespace
