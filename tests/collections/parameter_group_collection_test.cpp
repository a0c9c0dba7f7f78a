// parameter_group_collection_test.cpp - the list of group names and its veto hooks.
#include <zrparameter/collections/ZrParameterGroupCollection.h>
#include <zrparameter/testing/RecordingPaletteHost.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using ZrTest::RecordingPaletteHost;
using ZrTest::ScopedPaletteHost;

// Records every hook call and answers `verdict`.
class RecordingGroups : public ZrParameterGroupCollection {
public:
    Zrk::ErrorStatus getGroupNameIndex(const ZrString&, short& index) const override {
        index = -1;
        return Zrk::statusNotImplemented;
    }
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override {
        hooks.push_back("add(" + name.toUtf8() + ")");
        return verdict;
    }
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) override {
        hooks.push_back("delete(" + name.toUtf8() + ")");
        return verdict;
    }
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                  const ZrString& newName) override {
        hooks.push_back("rename(" + oldName.toUtf8() + "," + newName.toUtf8() + ")");
        return verdict;
    }

    Zrk::ErrorStatus replaceAll(const std::vector<const wchar_t*>& names) {
        ZrArray<ZrString> groups;
        for (const wchar_t* name : names)
            groups.append(name);
        return setParameterGroupsInternal(groups);
    }
    // "A,B,C"
    std::string names() const {
        ZrArray<ZrString> groups;
        getParameterGroups(groups);
        std::string out;
        for (int i = 0; i < groups.length(); ++i) {
            if (i)
                out += ',';
            out += groups[i].toUtf8();
        }
        return out;
    }

    Calls hooks;
    Zrk::ErrorStatus verdict = Zrk::statusOk;
};

RecordingGroups groupsABC() {
    RecordingGroups groups;
    for (const wchar_t* name : {L"A", L"B", L"C"})
        groups.addParameterGroup(name);
    groups.hooks.clear();
    return groups;
}

TEST(ParameterGroups, AddKeepsNamesDistinctAndNonEmpty) {
    RecordingGroups groups = groupsABC();

    EXPECT_EQ(groups.addParameterGroup(L""), Zrk::statusInvalidInput);
    EXPECT_EQ(groups.addParameterGroup(L"B"), Zrk::statusOk);
    EXPECT_TRUE(groups.hooks.empty());
    EXPECT_EQ(groups.addParameterGroup(L"b"), Zrk::statusOk); // no case folding
    EXPECT_EQ(groups.hooks, (Calls{"add(b)"}));
    EXPECT_EQ(groups.names(), "A,B,C,b");

    groups.verdict = Zrk::statusNotSupported;
    EXPECT_EQ(groups.addParameterGroup(L"D"), Zrk::statusNotSupported);
    EXPECT_EQ(groups.names(), "A,B,C,b");
}

TEST(ParameterGroups, DeleteRemovesAListedNameWhenTheHookAgrees) {
    RecordingGroups groups = groupsABC();

    EXPECT_EQ(groups.deleteParameterGroup(L""), Zrk::statusInvalidInput);
    EXPECT_EQ(groups.deleteParameterGroup(L"Z"), Zrk::statusOk);
    EXPECT_TRUE(groups.hooks.empty());

    groups.verdict = Zrk::statusInvalidInput;
    EXPECT_EQ(groups.deleteParameterGroup(L"B"), Zrk::statusInvalidInput);
    EXPECT_EQ(groups.names(), "A,B,C");

    groups.verdict = Zrk::statusOk;
    EXPECT_EQ(groups.deleteParameterGroup(L"B"), Zrk::statusOk);
    EXPECT_EQ(groups.names(), "A,C");
    EXPECT_EQ(groups.hooks, (Calls{"delete(B)", "delete(B)"}));
}

struct RenameCase {
    const wchar_t* oldName;
    const wchar_t* newName;
    Zrk::ErrorStatus verdict;
    Zrk::ErrorStatus expected;
    Calls hooks;
    const char* after; // starting from A,B,C
};

void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << ZrString(c.oldName).toUtf8() << " to " << ZrString(c.newName).toUtf8();
}

class ParameterGroupsRename : public testing::TestWithParam<RenameCase> {};

TEST_P(ParameterGroupsRename, MovesTheRenamedGroupToTheEnd) {
    const RenameCase& c = GetParam();
    RecordingGroups groups = groupsABC();
    groups.verdict = c.verdict;

    EXPECT_EQ(groups.renameParameterGroup(c.oldName, c.newName), c.expected);
    EXPECT_EQ(groups.hooks, c.hooks);
    EXPECT_EQ(groups.names(), c.after);
}

const Zrk::ErrorStatus kOk = Zrk::statusOk;
const Zrk::ErrorStatus kInvalid = Zrk::statusInvalidInput;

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

TEST(ParameterGroups, GetParameterGroupsReplacesWhatTheArrayHeld) {
    RecordingGroups groups = groupsABC();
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

TEST(ParameterGroups, ReplacingTheListTakesItAsItIsAndRepopulatesThePalette) {
    RecordingPaletteHost palette;
    ScopedPaletteHost installed(palette);
    RecordingGroups groups = groupsABC();
    palette.label(&groups, "groups");

    EXPECT_EQ(groups.replaceAll({L"X", L"", L"X"}), Zrk::statusOk);

    EXPECT_EQ(groups.names(), "X,,X");
    EXPECT_TRUE(groups.hooks.empty());
    EXPECT_EQ(palette.calls(), (Calls{"repopulateGroupDataInUI(groups)"}));
}

TEST(ParameterGroups, ReplacingTheListWorksWithoutAPalette) {
    ScopedPaletteHost noHost;
    RecordingGroups groups = groupsABC();

    EXPECT_EQ(groups.replaceAll({L"Q"}), Zrk::statusOk);
    EXPECT_EQ(groups.names(), "Q");
}

TEST(ParameterGroups, CopiesCopyTheNames) {
    RecordingGroups groups = groupsABC();
    RecordingGroups copy = groups;
    copy.deleteParameterGroup(L"A");

    EXPECT_EQ(groups.names(), "A,B,C");
    EXPECT_EQ(copy.names(), "B,C");
}

} // namespace
