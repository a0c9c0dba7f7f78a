// doubles_test.cpp - the testing library's parameters, collections and group collection.
#include <zrparameter/testing/AcceptingExpressionParameter.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ColumnEnabler.h>
#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestGroupCollection.h>
#include <zrparameter/testing/TestProperty.h>
#include <zrparameter/testing/VetoingParameter.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Copies the index list into a vector so that a test can compare it with a plain literal. The
// comparison keeps order, so {7, 3} and {3, 7} count as different.
std::vector<short> groupsOf(const ZrParameter& parameter) {
    const ZrArray<short>& groups = parameter.groupNameIndexes();
    return std::vector<short>(groups.begin(), groups.end());
}

// Benchmarks of large collections measure the framework's memory, not the double's.
static_assert(sizeof(ZrTest::AcceptingParameter) == sizeof(ZrParameter));

// The parameter leaves its checks to the table: an unfinished "1 +" is refused, and that refusal
// does not stop the next expression from being accepted. "2 cm" reads back as "20", so the value
// text is the evaluated number and not the expression as typed. Setting the name is also what lets
// the table find the parameter under it.
TEST(AcceptingExpressionParameter, TakesItsChecksAndValueFromTheTable) {
    ZrExpressionTable table;
    ZrTest::AcceptingExpressionParameter parameter(table);
    EXPECT_EQ(parameter.setName(L"width"), Zrk::statusOk);
    EXPECT_EQ(parameter.setExpression(L"1 +"), Zrk::statusInvalidInput);
    EXPECT_EQ(parameter.setExpression(L"2 cm"), Zrk::statusOk);
    ZrString text;
    EXPECT_EQ(parameter.getValueString(text), Zrk::statusOk);
    EXPECT_EQ(text.toUtf8(), "20");
    EXPECT_EQ(table.find(L"width"), &parameter);
    // A description is accepted but not kept: setting one answers statusOk, and reading it back
    // gives an empty text.
    EXPECT_EQ(parameter.setDescription(L"ignored"), Zrk::statusOk);
    EXPECT_EQ(parameter.getDescription(text), Zrk::statusOk);
    EXPECT_TRUE(text.isEmpty());
}

// The parameter is built with its groups before the checker is attached, so the checker sees the
// later changes but not the initial list. The groups go from {7, 3} to {7, 3, 5} when 5 joins at
// the end, then to {3, 5} when 7 leaves, with the remaining order kept.
TEST(AcceptingParameter, StartsInItsGroupsAndAcceptsEveryChangeByTheProtocol) {
    ZrTest::AcceptingParameter parameter({7, 3});
    ZrParameterProtocolChecker checker;
    parameter.addReactor(&checker);
    EXPECT_EQ(groupsOf(parameter), (std::vector<short>{7, 3}));

    EXPECT_EQ(parameter.setName(L"width"), Zrk::statusOk);
    EXPECT_EQ(parameter.setExpression(L"2 * d"), Zrk::statusOk);
    EXPECT_EQ(parameter.addToGroup(5), Zrk::statusOk);
    EXPECT_EQ(parameter.removeFromGroup(7), Zrk::statusOk);
    EXPECT_EQ(parameter.updateParameter(true), Zrk::statusOk);

    EXPECT_EQ(parameter.getName(), ZrString(L"width"));
    EXPECT_EQ(parameter.getExpression(), ZrString(L"2 * d"));
    EXPECT_EQ(groupsOf(parameter), (std::vector<short>{3, 5}));
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list of violations.
    EXPECT_TRUE(checker.isClean()) << checker.violations().front();
    // The checker is declared after the parameter and so is destroyed first; it is detached here
    // while both still exist.
    parameter.removeReactor(&checker);
}

// One change that the test runs twice on the same parameter, first under the veto and then without
// it. It has to be possible from the starting state, which is the name "width", no expression and
// group 1.
struct VetoCase {
    const char* what;
    std::function<Zrk::ErrorStatus(ZrTest::VetoingParameter&)> change;
    Zrk::ErrorStatus refused; // answered while the veto is set
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VetoCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const VetoCase& c, std::ostream* out) {
    *out << c.what;
}

// Inside this namespace the unqualified name means this fixture, so the double itself has to be
// written as ZrTest::VetoingParameter.
class VetoingParameter : public testing::TestWithParam<VetoCase> {};

// A refused change must leave name, expression and groups as they were, and the same call must
// succeed after the veto is lifted. The checker stays attached through both calls, so the refusal
// and the later success must both follow the notification protocol.
TEST_P(VetoingParameter, RefusesWhileTheVetoIsSetAndAcceptsOnceItIsLifted) {
    const VetoCase& c = GetParam();
    ZrTest::VetoingParameter parameter({1});
    // The name is set before the veto, so that the check after the refusal compares with a real
    // name and not with an empty one.
    parameter.setName(L"width");
    ZrParameterProtocolChecker checker;
    parameter.addReactor(&checker);

    parameter.veto = true;
    EXPECT_EQ(c.change(parameter), c.refused);
    EXPECT_EQ(parameter.getName(), ZrString(L"width"));
    EXPECT_EQ(parameter.getExpression(), ZrString());
    EXPECT_EQ(groupsOf(parameter), (std::vector<short>{1}));

    parameter.veto = false;
    EXPECT_EQ(c.change(parameter), Zrk::statusOk);
    EXPECT_TRUE(checker.isClean()) << checker.violations().front();
    parameter.removeReactor(&checker);
}

// Each change differs from the starting state, so that one wrongly let through would show. For
// example, group 2 is not in {1} and can join, while group 1 is there and can leave.
INSTANTIATE_TEST_SUITE_P(
    Changes, VetoingParameter,
    testing::Values(
        VetoCase{"name", [](ZrTest::VetoingParameter& p) { return p.setName(L"height"); },
                 Zrk::statusInvalidInput},
        VetoCase{"expression", [](ZrTest::VetoingParameter& p) { return p.setExpression(L"3"); },
                 Zrk::statusInvalidInput},
        VetoCase{"joining a group", [](ZrTest::VetoingParameter& p) { return p.addToGroup(2); },
                 Zrk::statusInvalidInput},
        VetoCase{"leaving a group",
                 [](ZrTest::VetoingParameter& p) { return p.removeFromGroup(1); },
                 Zrk::statusInvalidInput},
        VetoCase{"update", [](ZrTest::VetoingParameter& p) { return p.updateParameter(true); },
                 Zrk::statusInvalidInput}));

// Replaces the default refusal with a status and message of its own. Both must come back to the
// caller or the reactor: setName answers the status, and changeFailed carries the status as an
// integer, the message, and an empty third text.
TEST(VetoingParameterRefusal, TellsTheReactorsItsMessage) {
    ZrTest::VetoingParameter parameter;
    Calls log;
    ZrTest::RecordingParameterReactor reactor("r", &log);
    parameter.addReactor(&reactor);
    parameter.veto = true;
    parameter.refusal = {Zrk::statusNotApplicable, L"locked"};

    EXPECT_EQ(parameter.setName(L"width"), Zrk::statusNotApplicable);

    // back() needs a non-empty log, so the test stops here if nothing was recorded. Only the last
    // entry is compared, which leaves room for entries made before the refusal.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "r: changeFailed(" +
                              std::to_string(static_cast<int>(Zrk::statusNotApplicable)) +
                              ", \"locked\", \"\")");
    parameter.removeReactor(&reactor);
}

// A parameter of `collection` whose property sets `*freed` when the parameter goes.
ZrParameter* watched(ZrTest::OwningCollection& collection, const wchar_t* name, bool* freed) {
    ZrTest::TestParameter* parameter = collection.add(name);
    auto* property = new ZrTest::TestProperty(L"watch");
    // The flag is written when the property is destroyed, so it has to outlive the collection that
    // frees the parameter.
    property->destroyed = freed;
    parameter->addProperty(property);
    return parameter;
}

// The delete list holds a twice, c from another collection, and a parameter on the stack. The
// collection must free a exactly once and leave the other two alone, since freeing them would
// destroy objects that have other owners. b is not in the list, so it lives until its collection
// goes at the end of the inner block.
TEST(OwningCollection, FreesWhatItOwnsOnceAndTheRestWhenItGoes) {
    // Declared outside the inner block because the flags for b and c are set by the collections'
    // destructors and read after them.
    bool aFreed = false, bFreed = false, cFreed = false;
    ZrTest::AcceptingParameter stranger;
    stranger.setName(L"s");
    {
        Calls log;
        ZrTest::OwningCollection collection(L"A", &log);
        ZrTest::OwningCollection other(L"B");
        ZrParameter* a = watched(collection, L"a", &aFreed);
        watched(collection, L"b", &bFreed);
        ZrParameter* c = watched(other, L"c", &cFreed);
        ZrArray<ZrParameter*> given;
        // The cast gives the braced list one element type; without it the mix of ZrParameter* and
        // AcceptingParameter* would not compile.
        for (ZrParameter* parameter : {a, a, c, static_cast<ZrParameter*>(&stranger)})
            given.append(parameter);

        EXPECT_EQ(collection.deleteParametersInternal(given), Zrk::statusOk);

        EXPECT_TRUE(aFreed);
        EXPECT_FALSE(bFreed || cFreed);
        // By now a points to a freed object, so it serves only as an address to look up and must
        // not be dereferenced.
        EXPECT_FALSE(collection.owns(a));
        EXPECT_TRUE(other.owns(c));
        // The log shows the list as it was given, with the duplicate and the two parameters that
        // were not freed.
        EXPECT_EQ(log, (Calls{"A.delete([a,a,c,s])"}));
    }
    EXPECT_TRUE(bFreed);
    EXPECT_TRUE(cFreed);
}

// The scripted answer does not stop the creation: the call reports statusNotSupported and still
// hands back a parameter. That parameter belongs to the collection but is not in its parameter
// list, so being owned and being listed are separate states here.
TEST(OwningCollection, MakesAParameterOfItsOwnAndAnswersAsScripted) {
    Calls log;
    ZrTest::OwningCollection collection(L"A", &log);
    collection.createAnswer = Zrk::statusNotSupported;
    ZrParameter* created = nullptr;

    EXPECT_EQ(collection.createParameterInternal(created), Zrk::statusNotSupported);

    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(collection.owns(created));
    EXPECT_EQ(created->getOwner(), &collection);
    EXPECT_TRUE(collection.getParameters().isEmpty());
    EXPECT_EQ(log, (Calls{"A.create"}));
}

// The hook edits the caller's own array, so removing a shortens share from two entries to one. The
// log still reads [a,b], which shows that the list is recorded before the hook runs.
TEST(ListingCollection, ChecksAsTheBaseClassThenAsScripted) {
    Calls log;
    ZrTest::ListingCollection collection(L"A", &log);
    ZrTest::AcceptingParameter a, b;
    a.setName(L"a");
    b.setName(L"b");
    ZrArray<ZrParameter*> share;
    share.append(&a);
    share.append(&b);
    collection.onCheck = [&](ZrArray<ZrParameter*>& parameters) { parameters.remove(&a); };
    collection.checkAnswer = Zrk::statusNotApplicable;

    EXPECT_EQ(collection.checkParametersForDeletion(share), Zrk::statusNotApplicable);

    ASSERT_EQ(share.length(), 1);
    EXPECT_EQ(share[0], &b);
    EXPECT_EQ(log, (Calls{"A.check([a,b])"}));
    // Starts as a non-null pointer, so that finding null afterwards proves the failing call
    // cleared it.
    ZrParameter* created = &a;
    EXPECT_EQ(collection.createParameterInternal(created), Zrk::statusNotImplemented);
    EXPECT_EQ(created, nullptr);
}

// Closes each name with ";", so the result shows both order and count, and an empty list gives an
// empty string.
std::string columnNames(const ZrArray<ZrColumnHeaderProperty>& columns) {
    std::string out;
    for (const ZrColumnHeaderProperty& column : columns)
        out += column.mName.toUtf8() + ";";
    return out;
}

// With no columns set, the call answers statusNotImplemented and adds nothing, even though an
// enabler is registered. Once the optional list exists, its entries come first and the enabler's
// follow. The same array goes into both calls, so "own;x;y;" also shows that the first one left
// nothing behind.
TEST(ListingCollection, OffersItsColumnsOnlyWhenGivenAny) {
    ZrTest::ListingCollection collection(L"A");
    ZrTest::ColumnEnabler enabler{L"x", L"y"};
    collection.addPropertyEnabler(&enabler);
    ZrArray<ZrColumnHeaderProperty> columns;

    EXPECT_EQ(collection.getSupportedProperties(columns), Zrk::statusNotImplemented);
    EXPECT_EQ(columnNames(columns), "");

    collection.columns.emplace();
    collection.columns->append(ZrColumnHeaderProperty{L"own", L"Own"});
    EXPECT_EQ(collection.getSupportedProperties(columns), Zrk::statusOk);
    EXPECT_EQ(columnNames(columns), "own;x;y;");
}

// Indexes count from zero in list order, so "Extra" in {"Frame", "Extra"} is 1. The lookup is
// case-sensitive, and a name that is not found sets the index to -1 instead of leaving the earlier
// value.
TEST(TestGroupCollection, AGroupsIndexIsItsPlaceInTheList) {
    ZrTest::TestGroupCollection groups;
    groups.setGroups({L"Frame", L"Extra"});
    short index = 9;

    EXPECT_EQ(groups.getGroupNameIndex(L"Extra", index), Zrk::statusOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(groups.getGroupNameIndex(L"Frame", index), Zrk::statusOk);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(groups.getGroupNameIndex(L"frame", index), Zrk::statusInvalidInput);
    EXPECT_EQ(index, -1);
}

// Numbers start at 1 and are not reused: Frame gets 1 and Extra 2, the rename carries 1 over to
// Boards, and Extra gets 3 after being deleted and added again. An index found through indexOf is
// therefore not a position in names().
TEST(TestGroupCollection, GroupsNumberedAsTheyComeKeepTheirNumberThroughARename) {
    ZrTest::TestGroupCollection groups(ZrTest::TestGroupCollection::Numbering::asTheyCome);
    groups.addParameterGroup(L"Frame");
    groups.addParameterGroup(L"Extra");
    groups.renameParameterGroup(L"Frame", L"Boards");
    groups.deleteParameterGroup(L"Extra");
    groups.addParameterGroup(L"Extra");
    // From here on changes are refused, and the checks below show that a refused add or rename
    // alters neither names nor numbers.
    groups.answer = Zrk::statusNotApplicable;
    EXPECT_EQ(groups.addParameterGroup(L"Refused"), Zrk::statusNotApplicable);
    EXPECT_EQ(groups.renameParameterGroup(L"Boards", L"Frame"), Zrk::statusNotApplicable);

    EXPECT_EQ(groups.names(), "Boards,Extra");
    EXPECT_EQ(groups.indexOf(L"Boards"), 1);
    EXPECT_EQ(groups.indexOf(L"Extra"), 3); // added again: a new number
    EXPECT_EQ(groups.indexOf(L"Frame"), -1);
    EXPECT_EQ(groups.indexOf(L"Refused"), -1);
}

} // namespace
