/*
 * Checks the order in which a parameter announces a change, asks its hook, stores the value and
 * reports the result. The parameter's hooks and a recording reactor write to one shared log, so
 * comparing it with an expected list fixes the order between them. Hook answers are scripted
 * before the call under test, and requests that change nothing must leave the log empty. Name and
 * expression run through the same tests from a table of member pointers, while properties and
 * group indexes have their own fixtures. Lines from the reactor carry the prefix "r: " in the
 * shared log but not in its own events().
 */
#include <zrparameter/testing/Describe.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZrTest::HookAnswer;
using ZrTest::RecordingParameterReactor;
using ZrTest::TestParameter;
using ZrTest::TestProperty;
using Log = std::vector<std::string>;

namespace {

// setName and setExpression share one protocol; each row names one of them.
struct StringSetter {
    // Becomes part of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* label;
    Zrk::ErrorStatus (ZrParameter::*set)(const ZrString&);
    const ZrString& (ZrParameter::*get)() const;
    // Points at the scripted answer that this row's veto hook returns, so script() can set it
    // without knowing which setter is tested.
    HookAnswer TestParameter::*answer;
    const char* what;                 // "name" or "expression"
    const char* validate;             // the veto hook
    const char* store;                // the storing hook
    const char* parameterAfterChange; // the parameter's name as the last reactor sees it
};

// The last column differs because a reactor is told with the parameter's current name: after
// setName it is already "beta", while setExpression leaves it "alpha".
const StringSetter kSetters[] = {
    {"setName", &ZrParameter::setName, &ZrParameter::getName, &TestParameter::nameAnswer, "name",
     "validateName", "setNameInternal", "beta"},
    {"setExpression", &ZrParameter::setExpression, &ZrParameter::getExpression,
     &TestParameter::expressionAnswer, "expression", "validateExpression", "setExpressionInternal",
     "alpha"},
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing row.
// Without it, the struct would be shown as raw bytes.
void PrintTo(const StringSetter& setter, std::ostream* out) {
    *out << setter.label;
}

class StringSetterTest : public testing::TestWithParam<StringSetter> {
protected:
    void SetUp() override { parameter.addReactor(&reactor); }

    Zrk::ErrorStatus set(const wchar_t* text) { return (parameter.*GetParam().set)(text); }
    const ZrString& current() const { return (parameter.*GetParam().get)(); }
    void script(Zrk::ErrorStatus status, const wchar_t* message) {
        parameter.*GetParam().answer = HookAnswer{status, message};
    }
    // The name is fixed at "alpha" because the announcement goes out before anything is stored,
    // whichever setter runs.
    std::string toBeChanged(const char* text) const {
        return std::string("r: ") + GetParam().what + "ToBeChanged(alpha, \"" + text + "\")";
    }
    std::string changed(const char* text) const {
        return std::string("r: ") + GetParam().what + "Changed(" + GetParam().parameterAfterChange +
               ", \"" + text + "\")";
    }
    std::string hook(const char* name, const char* text) const {
        return std::string(name) + "(\"" + text + "\")";
    }

    // Declared first because the parameter and the reactor below take its address, and members are
    // built in declaration order and destroyed in reverse.
    Log log;
    // Name and expression start with the same text, so "alpha" is the unchanged value and "beta" a
    // change for both rows.
    TestParameter parameter{L"alpha", L"alpha", &log};
    RecordingParameterReactor reactor{"r", &log};
};

TEST_P(StringSetterTest, SameTextChangesNothingAndTellsNoOne) {
    // If the hook were asked, the call would return this refusal, so statusOk below shows that the
    // comparison with the current text comes first.
    script(Zrk::statusInvalidInput, L"never asked");
    EXPECT_EQ(set(L"alpha"), Zrk::statusOk);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_P(StringSetterTest, SuccessAnnouncesAsksStoresAndAnnounces) {
    EXPECT_EQ(set(L"beta"), Zrk::statusOk);
    EXPECT_EQ(current(), ZrString(L"beta"));
    EXPECT_EQ(log, (Log{toBeChanged("beta"), hook(GetParam().validate, "beta"),
                        hook(GetParam().store, "beta"), changed("beta")}));
}

// The veto hook can fill in a message but has no parameter for a detail, so the third value is
// empty. The storing hook is missing from the log because a refusal ends the change before it.
TEST_P(StringSetterTest, RefusalIsReportedWithMessageAndEmptyDetail) {
    script(Zrk::statusInvalidInput, L"Already taken");
    EXPECT_EQ(set(L"beta"), Zrk::statusInvalidInput);
    EXPECT_EQ(current(), ZrString(L"alpha"));
    EXPECT_EQ(log, (Log{toBeChanged("beta"), hook(GetParam().validate, "beta"),
                        "r: changeFailed(3, \"Already taken\", \"\")"}));
}

TEST_P(StringSetterTest, RefusalWithoutMessageGivesEmptyTexts) {
    script(Zrk::statusNotSupported, L"");
    EXPECT_EQ(set(L"beta"), Zrk::statusNotSupported);
    // 431 is the number of statusNotSupported as the reactor prints it.
    EXPECT_EQ(reactor.events().back(), "changeFailed(431, \"\", \"\")");
}

// Once the veto hook has accepted, the change counts as made: the caller gets statusOk and
// reactors hear of success, whatever the storing hook returns.
TEST_P(StringSetterTest, StoringHookResultIsNotExamined) {
    parameter.storeAnswer = Zrk::statusNotSupported;
    EXPECT_EQ(set(L"beta"), Zrk::statusOk);
    EXPECT_EQ(current(), ZrString(L"beta"));
    EXPECT_EQ(log.back(), changed("beta"));
}

// An empty text differs from "alpha" and goes through the normal route. The setter has no rule of
// its own against it.
TEST_P(StringSetterTest, OnlyTheHookJudgesTheText) {
    EXPECT_EQ(set(L""), Zrk::statusOk);
    EXPECT_TRUE(current().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parameter, StringSetterTest, testing::ValuesIn(kSetters),
                         [](const auto& info) { return std::string(info.param.label); });

class SetPropertyTest : public testing::Test {
protected:
    void SetUp() override {
        parameter.addProperty(width);
        parameter.addProperty(TestProperty::make(L"depth", ZrDbEvalVariant(5.0), &log));
        // Attached after both properties are in, so nothing their addition might announce can
        // reach the log.
        parameter.addReactor(&reactor);
    }
    // Builds a separate property with just a name and a value. setProperty finds its target by
    // that name, so this object is a request and does not become part of the parameter.
    TestProperty wanted(double value) {
        TestProperty property(L"width");
        property.value() = value;
        return property;
    }

    Log log;
    TestParameter parameter{L"alpha", L"", &log};
    TestProperty* width = TestProperty::make(L"width", ZrDbEvalVariant(1.0), &log);
    RecordingParameterReactor reactor{"r", &log};
};

// There is no property to announce, so the failure shows in the returned status alone, without a
// changeFailed.
TEST_F(SetPropertyTest, UnknownNameIsRefusedSilently) {
    TestProperty other(L"height");
    other.value() = 2.0;
    EXPECT_EQ(parameter.setProperty(other), Zrk::statusNoSuchProperty);
    EXPECT_TRUE(log.empty());
}

// Only the values are compared: 1.0 against 1.0 ends the call before the hook is asked, although
// the read-only flag was set on the request.
TEST_F(SetPropertyTest, EqualValueChangesNothingWhateverTheFlagsAndOwner) {
    TestProperty same = wanted(1.0);
    same.setReadOnly(true);
    same.setOwner(nullptr);
    width->applyAnswer = Zrk::statusInvalidInput; // would refuse, if asked
    EXPECT_EQ(parameter.setProperty(same), Zrk::statusOk);
    EXPECT_TRUE(log.empty());
}

TEST_F(SetPropertyTest, SuccessTellsOldValueThenNewValueOfTheOwnProperty) {
    const TestProperty target = wanted(2.0);
    const ZrParameterProperty* toldBefore = nullptr;
    // Saves the pointer at the announcement, since the later propertyChanged overwrites
    // lastProperty. Both must be `width` and not `target`: reactors see the parameter's own
    // property, which holds 1 at the first call and 2 at the second.
    reactor.onEvent = [&](const std::string& line) {
        if (line.rfind("propertyToBeChanged", 0) == 0)
            toldBefore = reactor.lastProperty;
    };
    EXPECT_EQ(parameter.setProperty(target), Zrk::statusOk);
    EXPECT_EQ(width->value(), ZrDbEvalVariant(2.0));
    EXPECT_EQ(log, (Log{"r: propertyToBeChanged(alpha, width=real 1)", "applyValue(width, real 2)",
                        "r: propertyChanged(alpha, width=real 2)"}));
    EXPECT_EQ(toldBefore, width);
    EXPECT_EQ(reactor.lastProperty, width);
}

TEST_F(SetPropertyTest, RefusalPassesStatusMessageAndDetail) {
    width->applyAnswer = Zrk::statusInvalidInput;
    width->applyMessage = L"Too wide";
    width->applyDetail = L"at most 1.5";
    EXPECT_EQ(parameter.setProperty(wanted(2.0)), Zrk::statusInvalidInput);
    EXPECT_EQ(width->value(), ZrDbEvalVariant(1.0));
    EXPECT_EQ(log, (Log{"r: propertyToBeChanged(alpha, width=real 1)", "applyValue(width, real 2)",
                        "r: changeFailed(3, \"Too wide\", \"at most 1.5\")"}));
}

// setProperty does not look at the flag itself. A property that wants to refuse has to do so in
// its applyValue hook.
TEST_F(SetPropertyTest, ReadOnlyFlagIsTheHooksToHonour) {
    width->setReadOnly(true);
    EXPECT_EQ(parameter.setProperty(wanted(3.0)), Zrk::statusOk);
    EXPECT_EQ(width->value(), ZrDbEvalVariant(3.0));
}

// The comparison includes the type, so an int32 1 differs from a real 1. All three steps run, and
// the property takes over the new type with the value.
TEST_F(SetPropertyTest, SameNumberOfAnotherTypeIsAChange) {
    TestProperty integer(L"width");
    integer.value() = std::int32_t{1};
    EXPECT_EQ(parameter.setProperty(integer), Zrk::statusOk);
    EXPECT_EQ(width->value().getType(), ZrDb::kDwgInt32);
    EXPECT_EQ(log.size(), 3u);
}

class GroupTest : public testing::Test {
protected:
    void SetUp() override { parameter.addReactor(&reactor); }
    // Setting the indexes is itself announced, so both records are cleared afterwards. The
    // reactor's lastGroups keeps pointing at the parameter's list, which some tests rely on.
    void startWith(std::initializer_list<short> indexes) {
        ZrArray<short> list;
        for (short index : indexes)
            list.append(index);
        parameter.setGroupNameIndexes(list);
        log.clear();
        reactor.clear();
    }
    std::string groups() const {
        ZrArray<short> indexes;
        parameter.getGroupNameIndexes(indexes);
        return ZrTest::describe(indexes);
    }

    Log log;
    TestParameter parameter{L"alpha", L"", &log};
    RecordingParameterReactor reactor{"r", &log};
};

// Without a scripted answer the group hooks return statusNotApplicable, logged as 2. A refused
// request is still announced first and then settled with changeFailed.
TEST_F(GroupTest, BaseHooksRefuseEveryNewMembership) {
    startWith({1});
    EXPECT_EQ(parameter.addToGroup(3), Zrk::statusNotApplicable);
    EXPECT_EQ(parameter.removeFromGroup(1), Zrk::statusNotApplicable);
    EXPECT_EQ(groups(), "[1]");
    EXPECT_EQ(log, (Log{"r: groupsToBeChanged(alpha, [1])", "addToGroup(3)",
                        "r: changeFailed(2, \"\", \"\")", "r: groupsToBeChanged(alpha, [1])",
                        "removeFromGroup(1)", "r: changeFailed(2, \"\", \"\")"}));
}

TEST_F(GroupTest, NothingToDoCallsNoHookAndTellsNoOne) {
    // The hooks would accept here, so the empty log shows that they are not asked when the index
    // is already present or already absent.
    parameter.addToGroupAnswer = parameter.removeFromGroupAnswer = HookAnswer{};
    EXPECT_EQ(parameter.removeFromGroup(4), Zrk::statusOk); // empty list
    startWith({4, 6});
    EXPECT_EQ(parameter.addToGroup(6), Zrk::statusOk);
    EXPECT_EQ(parameter.removeFromGroup(5), Zrk::statusOk);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(groups(), "[4,6]");
}

TEST_F(GroupTest, AcceptedAdditionAppendsAndShowsTheOwnListBeforeAndAfter) {
    startWith({3});
    parameter.addToGroupAnswer = HookAnswer{};
    const ZrArray<short>* toldBefore = nullptr;
    reactor.onEvent = [&](const std::string& line) {
        if (line.rfind("groupsToBeChanged", 0) == 0)
            toldBefore = reactor.lastGroups;
    };
    // A negative index is passed on like any other, and the new entry goes to the end: [3] becomes
    // [3,-2].
    EXPECT_EQ(parameter.addToGroup(-2), Zrk::statusOk);
    EXPECT_EQ(groups(), "[3,-2]");
    EXPECT_EQ(log, (Log{"r: groupsToBeChanged(alpha, [3])", "addToGroup(-2)",
                        "r: groupsChanged(alpha, [3,-2])"}));
    ASSERT_NE(toldBefore, nullptr);
    EXPECT_EQ(toldBefore, reactor.lastGroups); // the parameter's own list both times
    EXPECT_EQ(ZrTest::describe(*reactor.lastGroups), "[3,-2]");
}

TEST_F(GroupTest, RefusalKeepsTheListAndPassesTheMessage) {
    parameter.addToGroupAnswer = HookAnswer{Zrk::statusInvalidInput, L"No such group"};
    EXPECT_EQ(parameter.addToGroup(7), Zrk::statusInvalidInput);
    EXPECT_EQ(groups(), "[]");
    EXPECT_EQ(reactor.events().back(), "changeFailed(3, \"No such group\", \"\")");
}

// Duplicates are kept in the list, and one removal takes one entry: [1,2,1] without its first 1
// leaves [2,1].
TEST_F(GroupTest, AcceptedRemovalTakesTheFirstOccurrence) {
    startWith({1, 2, 1});
    parameter.removeFromGroupAnswer = HookAnswer{};
    EXPECT_EQ(parameter.removeFromGroup(1), Zrk::statusOk);
    EXPECT_EQ(groups(), "[2,1]");
    EXPECT_EQ(log, (Log{"r: groupsToBeChanged(alpha, [1,2,1])", "removeFromGroup(1)",
                        "r: groupsChanged(alpha, [2,1])"}));
}

TEST_F(GroupTest, RemovalOfAnIndexThatLivesInTheOwnList) {
    startWith({5, 8, 5}); // its groupsChanged handed the reactor the own list
    parameter.removeFromGroupAnswer = HookAnswer{};
    const ZrArray<short>& own = *reactor.lastGroups;
    // own[0] refers into the list being changed. After the removal that slot holds 8 instead of 5,
    // so code that read the index again through the reference would work with the wrong number.
    EXPECT_EQ(parameter.removeFromGroup(own[0]), Zrk::statusOk);
    EXPECT_EQ(groups(), "[8,5]");
    EXPECT_EQ(reactor.events().back(), "groupsChanged(alpha, [8,5])");
}

// This route has no announcement beforehand and no veto, just groupsChanged afterwards. Emptying
// the caller's list and reading [5,5,2] again proves that the parameter keeps its own copy,
// duplicates included.
TEST_F(GroupTest, SettingTheIndexesCopiesAndAnnouncesWithoutVeto) {
    startWith({});
    ZrArray<short> indexes;
    for (short index : {5, 5, 2})
        indexes.append(index);
    EXPECT_EQ(parameter.setGroupNameIndexes(indexes), Zrk::statusOk);
    indexes.removeAll();
    EXPECT_EQ(groups(), "[5,5,2]");
    EXPECT_EQ(log, (Log{"r: groupsChanged(alpha, [5,5,2])"}));

    // Given its own list, it copies nothing but still announces.
    const ZrArray<short>& own = *reactor.lastGroups;
    // Source and target are the same list here, so clearing the target before copying would lose
    // all three entries.
    EXPECT_EQ(parameter.setGroupNameIndexes(own), Zrk::statusOk);
    EXPECT_EQ(groups(), "[5,5,2]");
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log.back(), "r: groupsChanged(alpha, [5,5,2])");
}

TEST_F(GroupTest, GetGroupNameIndexesReplacesTheCallersContents) {
    startWith({4});
    // Starts with three entries so that appending, which would give [9,9,9,4], can be told from
    // replacing.
    ZrArray<short> out;
    for (short index : {9, 9, 9})
        out.append(index);
    EXPECT_EQ(parameter.getGroupNameIndexes(out), Zrk::statusOk);
    EXPECT_EQ(ZrTest::describe(out), "[4]");
}

} // namespace
