// parameter_filter_test.cpp - the group filter: membership, inversion, odd inputs, rename.
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using ZrTest::describeParameters;
using ZrTest::TestParameter;

// Checks which parameters a group filter lets through, in which order, and how it treats its name
// and index. The fixture holds one input list with a repeated member, a null, a parameter without
// groups and one in group -1. Each call of its helper runs a new filter over that list and turns
// the output into text, so an expectation reads as a list of names.
ZrArray<short> groups(std::initializer_list<short> indexes) {
    ZrArray<short> list;
    for (short index : indexes)
        list.append(index);
    return list;
}

class GroupFilter : public testing::Test {
protected:
    GroupFilter() {
        inTwoAndFive.setGroupNameIndexes(groups({2, 5}));
        inMinusOne.setGroupNameIndexes(groups({-1}));
        inputs.append(&inTwoAndFive);
        // The null must be skipped in both directions: it shows up in no result, not even an
        // inverted one.
        inputs.append(nullptr);
        inputs.append(&inNone);
        inputs.append(&inMinusOne);
        inputs.append(&inTwoAndFive);
    }

    std::string filtered(short group, bool inverted) {
        ZrParameterGroupFilter filter(L"group", group);
        filter.setInvertFilter(inverted);
        ZrArray<ZrParameter*> out;
        out.append(&inNone); // whatever was there goes
        EXPECT_EQ(filter.filterParameters(inputs, out), Zrk::statusOk);
        return describeParameters(out);
    }

    TestParameter inTwoAndFive{L"in2and5", L""};
    TestParameter inNone{L"inNone", L""};
    TestParameter inMinusOne{L"inMinus1", L""};
    ZrArray<ZrParameter*> inputs;
};

TEST_F(GroupFilter, SelectsMembersOrInvertedNonMembersInInputOrder) {
    EXPECT_EQ(filtered(5, false), "[in2and5,in2and5]");
    EXPECT_EQ(filtered(5, true), "[inNone,inMinus1]");
    // Here -1 is an index like any other. The parameter without groups does not count as a member
    // of it.
    EXPECT_EQ(filtered(-1, false), "[inMinus1]");
    EXPECT_EQ(filtered(-1, true), "[in2and5,inNone,in2and5]");
    EXPECT_EQ(filtered(7, false), "[]");
    EXPECT_EQ(filtered(7, true), "[in2and5,inNone,inMinus1,in2and5]");
}

TEST_F(GroupFilter, EmptyInputGivesEmptyOutput) {
    inputs.removeAll();
    EXPECT_EQ(filtered(5, false), "[]");
    EXPECT_EQ(filtered(5, true), "[]");
}

// The output is emptied before the input is read, so with one array for both nothing is left to
// filter. Inverted, two entries would otherwise have passed.
TEST_F(GroupFilter, OneArrayAsInputAndOutputComesBackEmpty) {
    ZrParameterGroupFilter filter(L"group", 5);
    filter.setInvertFilter(true);

    EXPECT_EQ(filter.filterParameters(inputs, inputs), Zrk::statusOk);
    EXPECT_TRUE(inputs.isEmpty());
}

TEST(GroupFilterName, RenameNeedsANameAndKeepsTheIndex) {
    ZrParameterGroupFilter filter(L"outer", 4);
    ZrString name;
    EXPECT_FALSE(filter.isInverted());

    // An empty name is refused and the old one stays.
    EXPECT_FALSE(filter.renameGroupFilter(L""));
    filter.getGroupName(name);
    EXPECT_EQ(name.compare(L"outer"), 0);

    EXPECT_TRUE(filter.renameGroupFilter(L"inner"));
    filter.getGroupName(name);
    EXPECT_EQ(name.compare(L"inner"), 0);
    EXPECT_EQ(filter.getGroupIndex(), 4);
}

} // namespace
