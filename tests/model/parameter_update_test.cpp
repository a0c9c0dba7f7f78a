/*
 * Checks the shapes of the model's classes at compile time, then how a parameter is updated, which
 * values convert and what the default hooks answer. updateParameter() runs the parameter's own
 * step, then updates the properties in list order and tells the reactors last, if asked to. A
 * failure of its own step ends the update at once. The parameter, properties and reactor share a
 * log that shows this order.
 */
#include <zrparameter/model/ZrParameterValueSet.h>
#include <zrparameter/testing/Describe.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using ZrTest::RecordingParameterReactor;
using ZrTest::TestParameter;
using ZrTest::TestProperty;
using Log = std::vector<std::string>;

namespace {

// The shapes the model's classes promise to the modules that derive from them.
static_assert(std::is_abstract_v<ZrParameter> && std::is_abstract_v<ZrParameterProperty>);
// A parameter deletes the properties it lists, so a member by member copy would lead to deleting
// them twice.
static_assert(!std::is_copy_constructible_v<ZrParameter> &&
              !std::is_copy_assignable_v<ZrParameter>);
// A parameter deletes its properties through base class pointers, which is undefined behaviour
// without a virtual destructor.
static_assert(std::has_virtual_destructor_v<ZrParameter> &&
              std::has_virtual_destructor_v<ZrParameterReactor> &&
              std::has_virtual_destructor_v<ZrParameterProperty> &&
              std::has_virtual_destructor_v<ZrParameterValueSet>);
// A class that can be copy constructed is not abstract, so it is the constructor that bars making
// one from nothing. Copying stays possible.
static_assert(!std::is_default_constructible_v<ZrParameterValueSet> &&
              std::is_copy_constructible_v<ZrParameterValueSet> &&
              std::is_copy_assignable_v<ZrParameterValueSet>);
static_assert(std::is_default_constructible_v<ZrParameterReactor>);
// Modules built with another size or number for this enum would misread the index passed to them.
static_assert(sizeof(ZrParameter::PropNameIndex) == 4 && ZrParameter::kNamedProperty == 3);

class UpdateParameterTest : public testing::Test {
protected:
    void SetUp() override {
        // The value goes from 1 to 7 when the update reaches width, so each test can tell from it
        // whether that happened.
        width->refreshedValue = ZrDbEvalVariant(7.0);
        parameter.addProperty(width);
        parameter.addProperty(new TestProperty(L"depth", false, &log));
        parameter.addReactor(&reactor);
    }

    Log log;
    TestParameter parameter{L"alpha", L"", &log};
    TestProperty* width = TestProperty::make(L"width", ZrDbEvalVariant(1.0), &log);
    RecordingParameterReactor reactor{"r", &log};
};

TEST_F(UpdateParameterTest, FailedOwnStepTouchesNoPropertyAndTellsNoOne) {
    parameter.updateAnswer = Zrk::statusNotImplemented;
    // Notification is asked for, yet the failure must also keep the reactors from being told.
    EXPECT_EQ(parameter.updateParameter(true), Zrk::statusNotImplemented);
    EXPECT_EQ(log, Log{"updateParameterInternal(true)"});
    EXPECT_EQ(width->value(), ZrDbEvalVariant(1.0));
}

TEST_F(UpdateParameterTest, WithoutNotifyUpdatesPropertiesInOrderSilently) {
    EXPECT_EQ(parameter.updateParameter(false), Zrk::statusOk);
    EXPECT_EQ(log,
              (Log{"updateParameterInternal(false)", "updateValue(width)", "updateValue(depth)"}));
    EXPECT_EQ(width->value(), ZrDbEvalVariant(7.0));
}

TEST_F(UpdateParameterTest, WithNotifyTellsTheReactorsLast) {
    EXPECT_EQ(parameter.updateParameter(true), Zrk::statusOk);
    // When the reactors hear of the change, the properties already have their new values.
    EXPECT_EQ(log, (Log{"updateParameterInternal(true)", "updateValue(width)", "updateValue(depth)",
                        "r: parameterModified(alpha)"}));
}

TEST(ConvertPrecision, OnlyRealsAndWideIntegersConvert) {
    struct Case {
        ZrDbEvalVariant value;
        Zrk::ErrorStatus answer;
        bool convertible;
    };
    // A 16-bit integer does not convert, nor does text that reads as a number. The last row
    // repeats the convertible 1.5 with a failing getValue, which alone makes the answer false.
    const Case cases[] = {
        {ZrDbEvalVariant(), Zrk::statusOk, false},
        {ZrDbEvalVariant(1.5), Zrk::statusOk, true},
        {ZrDbEvalVariant(std::int32_t{2}), Zrk::statusOk, true},
        {ZrDbEvalVariant(std::int64_t{2}), Zrk::statusOk, true},
        {ZrDbEvalVariant(std::int16_t{2}), Zrk::statusOk, false},
        {ZrDbEvalVariant(L"12.5"), Zrk::statusOk, false},
        {ZrDbEvalVariant(1.5), Zrk::statusNotImplemented, false},
    };
    for (const Case& c : cases) {
        TestParameter parameter(L"alpha", L"");
        parameter.currentValue = c.value;
        parameter.valueAnswer = c.answer;
        // Starts as the opposite of the expected answer, so a call that does not write it fails.
        bool convertible = !c.convertible;
        EXPECT_EQ(parameter.convertPrecision(convertible), c.convertible)
            << ZrTest::describe(c.value) << ", getValue answers " << c.answer;
        EXPECT_EQ(convertible, c.convertible);
    }
}

TEST(ParameterDefaults, NewParameterIsEmptyAndTheBaseHooksAnswerTheirDefaults) {
    int collection = 0; // stands for a collection: stored, never looked at
    auto* owner = reinterpret_cast<ZrParameterCollection*>(&collection);
    TestParameter parameter(owner);
    EXPECT_EQ(parameter.getOwner(), owner);
    EXPECT_TRUE(parameter.getName().isEmpty());
    EXPECT_TRUE(parameter.getExpression().isEmpty());
    EXPECT_TRUE(parameter.getProperties().isEmpty());
    EXPECT_TRUE(parameter.reactors().isEmpty());
    EXPECT_FALSE(parameter.highlighted());
    ZrArray<short> groups;
    // The entry put in beforehand shows that the default clears the array instead of leaving it as
    // it was.
    groups.append(1);
    parameter.getGroupNameIndexes(groups);
    EXPECT_TRUE(groups.isEmpty());

    // Starts as a usable id, so the test sees that the default resets it as well as reporting the
    // error.
    ZrDbObjectId id(nullptr, 5);
    EXPECT_EQ(parameter.getObjectId(id), Zrk::statusNullObjectId);
    EXPECT_TRUE(id.isNull());
    EXPECT_FALSE(parameter.hasAngularUnits());
    EXPECT_FALSE(parameter.isExpressionReadOnly());
    EXPECT_EQ(parameter.hide(true), Zrk::statusNotSupported);
    EXPECT_EQ(parameter.hide(false), Zrk::statusNotSupported);

    ZrArray<ZrString> items;
    // Here the default must leave the caller's array alone, unlike getGroupNameIndexes() above.
    items.append(L"kept");
    EXPECT_EQ(parameter.getContextMenuStringItems(items), Zrk::statusNotImplemented);
    ASSERT_EQ(items.length(), 1);
    EXPECT_EQ(items[0], ZrString(L"kept"));
    EXPECT_EQ(parameter.executeContextMenuStringItem(L"kept"), Zrk::statusNotImplemented);
}

} // namespace
