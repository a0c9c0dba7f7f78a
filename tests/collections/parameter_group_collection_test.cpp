// parameter_group_collection_test.cpp - the list of group names and its veto hooks.
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestGroupCollection.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using ZrTest::RecordingPaletteHost;
using ZrTest::ScopedPaletteHost;
using ZrTest::TestGroupCollection;

// Groups A, B, C, whose hooks record into `hooks` from here on.
class ParameterGroups : public testing::Test {
protected:
    // These adds run the real add path, so each one consults the hook and is recorded before the
    // list stands at A,B,C.
    ParameterGroups() {
        for (const wchar_t* name : {L"A", L"B", L"C"})
            groups.addParameterGroup(name);
        // Without this, the three calls from the loop would fail every check for an empty record
        // and come first in the exact comparisons.
        hooks.clear();
    }

    Calls hooks;
    // Declared after `hooks` because it takes that vector's address: members are built in order
    // and destroyed in reverse, so the record outlives the collection writing to it.
    TestGroupCollection groups{&hooks};
};

TEST_F(ParameterGroups, AddKeepsNamesDistinctAndNonEmpty) {
    EXPECT_EQ(groups.addParameterGroup(L""), Zrk::statusInvalidInput);
    EXPECT_EQ(groups.addParameterGroup(L"B"), Zrk::statusOk);
    // Both calls were settled before the hook: the empty name is refused outright, and B, already
    // listed, is answered ok without being added twice.
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(groups.addParameterGroup(L"b"), Zrk::statusOk); // no case folding
    EXPECT_EQ(hooks, (Calls{"add(b)"}));
    EXPECT_EQ(groups.names(), "A,B,C,b");

    // The hook's answer is a veto: its status comes back to the caller unchanged, and D is not
    // appended.
    groups.answer = Zrk::statusNotSupported;
    EXPECT_EQ(groups.addParameterGroup(L"D"), Zrk::statusNotSupported);
    EXPECT_EQ(groups.names(), "A,B,C,b");
}

TEST_F(ParameterGroups, DeleteRemovesAListedNameWhenTheHookAgrees) {
    EXPECT_EQ(groups.deleteParameterGroup(L""), Zrk::statusInvalidInput);
    // Deleting a name that is not listed counts as done, and the hook is not consulted.
    EXPECT_EQ(groups.deleteParameterGroup(L"Z"), Zrk::statusOk);
    EXPECT_TRUE(hooks.empty());

    groups.answer = Zrk::statusInvalidInput;
    EXPECT_EQ(groups.deleteParameterGroup(L"B"), Zrk::statusInvalidInput);
    EXPECT_EQ(groups.names(), "A,B,C");

    groups.answer = Zrk::statusOk;
    EXPECT_EQ(groups.deleteParameterGroup(L"B"), Zrk::statusOk);
    EXPECT_EQ(groups.names(), "A,C");
    // The vetoed attempt is recorded as well, since the hook is asked before the list changes.
    EXPECT_EQ(hooks, (Calls{"delete(B)", "delete(B)"}));
}

struct RenameCase {
    const wchar_t* oldName;
    const wchar_t* newName;
    // What the hook is told to answer; `expected` is what the rename returns. An empty `hooks`
    // marks a case settled before the hook was asked.
    Zrk::ErrorStatus verdict;
    Zrk::ErrorStatus expected;
    Calls hooks;
    const char* after; // starting from A,B,C
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RenameCase; failures then show the two names.
void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << ZrString(c.oldName).toUtf8() << " to " << ZrString(c.newName).toUtf8();
}

class ParameterGroupsRename : public ParameterGroups,
                              public testing::WithParamInterface<RenameCase> {};

// A rename takes the old name out and appends the new one: A to D turns A,B,C into B,C,D instead
// of D,B,C. A refusal by the hook leaves the order as it was.
TEST_P(ParameterGroupsRename, MovesTheRenamedGroupToTheEnd) {
    const RenameCase& c = GetParam();
    groups.answer = c.verdict;

    EXPECT_EQ(groups.renameParameterGroup(c.oldName, c.newName), c.expected);
    EXPECT_EQ(hooks, c.hooks);
    EXPECT_EQ(groups.names(), c.after);
}

const Zrk::ErrorStatus kOk = Zrk::statusOk;
const Zrk::ErrorStatus kInvalid = Zrk::statusInvalidInput;

// The order of checks shows in the edge cases. Z to Z is invalid although Z is not listed, so
// equal names are refused before any lookup. A to C returns ok with no hook call and keeps A,
// because C is taken. Z to D still asks the hook and appends D, though there is nothing to remove.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterGroupsRename,
                         testing::Values(RenameCase{L"A", L"D", kOk, kOk, {"rename(A,D)"}, "B,C,D"},
                                         RenameCase{L"B", L"D", kOk, kOk, {"rename(B,D)"}, "A,C,D"},
                                         RenameCase{L"", L"D", kOk, kInvalid, {}, "A,B,C"},
                                         RenameCase{L"A", L"", kOk, kInvalid, {}, "A,B,C"},
                                         RenameCase{L"A", L"A", kOk, kInvalid, {}, "A,B,C"},
                                         RenameCase{L"Z", L"Z", kOk, kInvalid, {}, "A,B,C"},
                                         RenameCase{L"A", L"C", kOk, kOk, {}, "A,B,C"},
                                         RenameCase{
                                             L"Z", L"D", kOk, kOk, {"rename(Z,D)"}, "A,B,C,D"},
                                         RenameCase{L"A",
                                                    L"D",
                                                    Zrk::statusNotSupported,
                                                    Zrk::statusNotSupported,
                                                    {"rename(A,D)"},
                                                    "A,B,C"}));

TEST_F(ParameterGroups, GetParameterGroupsReplacesWhatTheArrayHeld) {
    // Four old entries against three groups: appending would give a length of 7, and overwriting
    // in place would leave old4 behind.
    ZrArray<ZrString> delivered;
    delivered.append(L"old1");
    delivered.append(L"old2");
    delivered.append(L"old3");
    delivered.append(L"old4");

    EXPECT_EQ(groups.getParameterGroups(delivered), Zrk::statusOk);

    ASSERT_EQ(delivered.length(), 3);
    EXPECT_EQ(delivered[0].compare(L"A"), 0);
    EXPECT_EQ(delivered[2].compare(L"C"), 0);
}

// Unlike addParameterGroup, setGroups neither filters names nor asks the hooks, so an empty name
// and a repeated X both survive.
TEST_F(ParameterGroups, ReplacingTheListTakesItAsItIsAndRepopulatesThePalette) {
    RecordingPaletteHost palette;
    ScopedPaletteHost installed(palette);
    // The label has to be given before setGroups, as the recorded call names the collection by it.
    palette.label(&groups, "groups");

    EXPECT_EQ(groups.setGroups({L"X", L"", L"X"}), Zrk::statusOk);

    EXPECT_EQ(groups.names(), "X,,X");
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(palette.calls(), (Calls{"repopulateGroupDataInUI(groups)"}));
}

TEST_F(ParameterGroups, ReplacingTheListWorksWithoutAPalette) {
    ScopedPaletteHost noHost;

    EXPECT_EQ(groups.setGroups({L"Q"}), Zrk::statusOk);
    EXPECT_EQ(groups.names(), "Q");
}

// The deletion in the copy must leave the original's list untouched, which a shared list would
// not.
TEST_F(ParameterGroups, CopiesCopyTheNames) {
    TestGroupCollection copy = groups;
    copy.deleteParameterGroup(L"A");

    EXPECT_EQ(groups.names(), "A,B,C");
    EXPECT_EQ(copy.names(), "B,C");
}

} // namespace
