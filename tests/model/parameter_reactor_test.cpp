/*
 * Tests the list of reactors that a parameter keeps and how it tells them of its events. Reactors
 * hear in the order they were added, and one that is listed already is not added twice. The list
 * may change while it is being walked, so several tests alter it from inside a reactor. The
 * parameter and the reactors write to one log, which gives a single sequence to compare. The
 * parameter does not own its reactors and never deletes them.
 */
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ZrTest::RecordingParameterReactor;
using ZrTest::TestParameter;
using Log = std::vector<std::string>;

namespace {

class ReactorListTest : public testing::Test {
protected:
    Log log;
    TestParameter parameter{L"alpha", L"", &log};
    RecordingParameterReactor first{"first", &log};
    RecordingParameterReactor second{"second", &log};
    RecordingParameterReactor third{"third", &log};
};

TEST_F(ReactorListTest, ReactorsHearInOrderOfAdditionAndDuplicatesAreKeptOut) {
    EXPECT_EQ(parameter.addReactor(&second), Zrk::statusOk);
    EXPECT_EQ(parameter.addReactor(&first), Zrk::statusOk);
    // A repeated addition answers ok but changes nothing: the length stays at 2, and second keeps
    // its place and hears once.
    EXPECT_EQ(parameter.addReactor(&second), Zrk::statusOk);
    EXPECT_EQ(parameter.addReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(parameter.reactors().length(), 2);

    parameter.notifyParameterModified();
    EXPECT_EQ(log, (Log{"second: parameterModified(alpha)", "first: parameterModified(alpha)"}));
}

TEST_F(ReactorListTest, RemoveReactorChecksNullThenEmptyThenMembership) {
    // The null check comes before the check for an empty list, otherwise this call would answer
    // statusEmptyList.
    EXPECT_EQ(parameter.removeReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(parameter.removeReactor(&first), Zrk::statusEmptyList);
    parameter.addReactor(&first);
    parameter.addReactor(&second);
    EXPECT_EQ(parameter.removeReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(parameter.removeReactor(&third), Zrk::statusInvalidInput);
    EXPECT_EQ(parameter.removeReactor(&first), Zrk::statusOk);
    // second is still listed, so the answer is the one for a reactor that is not a member, not the
    // one for an empty list.
    EXPECT_EQ(parameter.removeReactor(&first), Zrk::statusInvalidInput);

    parameter.notifyParameterModified();
    EXPECT_EQ(log, Log{"second: parameterModified(alpha)"});
}

TEST_F(ReactorListTest, AReactorRemovingItselfLetsItsSuccessorHearToo) {
    for (auto* reactor : {&first, &second, &third})
        parameter.addReactor(reactor);
    // The removal moves second from index 1 to index 0, where the walk stands. Stepping on to
    // index 1 regardless would skip second and go straight to third.
    first.onEvent = [&](const std::string&) { parameter.removeReactor(&first); };

    parameter.notifyParameterModified();
    EXPECT_EQ(log, (Log{"first: parameterModified(alpha)", "second: parameterModified(alpha)",
                        "third: parameterModified(alpha)"}));

    log.clear();
    parameter.notifyParameterModified();
    EXPECT_EQ(log, (Log{"second: parameterModified(alpha)", "third: parameterModified(alpha)"}));
}

TEST_F(ReactorListTest, AReactorAddedDuringANotificationHearsItToo) {
    parameter.addReactor(&first);
    parameter.addReactor(&second);
    // third goes in at the end, ahead of the walk's position, so the pass still reaches it.
    first.onEvent = [&](const std::string&) { parameter.addReactor(&third); };

    parameter.notifyParameterModified();
    EXPECT_EQ(log, (Log{"first: parameterModified(alpha)", "second: parameterModified(alpha)",
                        "third: parameterModified(alpha)"}));
}

TEST_F(ReactorListTest, AReactorRemovedDuringANotificationHearsNoMore) {
    for (auto* reactor : {&first, &second, &third})
        parameter.addReactor(reactor);
    // third is taken off before its turn. A walk over a copy of the list, or up to the length it
    // began with, would still call it.
    first.onEvent = [&](const std::string&) { parameter.removeReactor(&third); };

    parameter.notifyParameterModified();
    EXPECT_EQ(log, (Log{"first: parameterModified(alpha)", "second: parameterModified(alpha)"}));
}

TEST_F(ReactorListTest, ReactorsMayReadTheParameterWhileBeingTold) {
    parameter.addReactor(&first);
    std::vector<std::string> namesSeen;
    first.onEvent = [&](const std::string&) { namesSeen.push_back(parameter.getName().toUtf8()); };
    EXPECT_EQ(parameter.setName(L"beta"), Zrk::statusOk);
    // The first reading comes from the announcement, when the old name still holds, and the second
    // from after the change.
    EXPECT_EQ(namesSeen, (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(ReactorListTest, EveryReactorHearsARefusal) {
    parameter.addReactor(&first);
    parameter.addReactor(&second);
    parameter.nameAnswer = {Zrk::statusInvalidInput, L"taken"};
    EXPECT_EQ(parameter.setName(L"beta"), Zrk::statusInvalidInput);
    // The announcement comes before the check, so both reactors hear of a change that is then
    // refused, and both are told the outcome. There is no setNameInternal line, so nothing was
    // stored.
    EXPECT_EQ(log, (Log{"first: nameToBeChanged(alpha, \"beta\")",
                        "second: nameToBeChanged(alpha, \"beta\")", "validateName(\"beta\")",
                        "first: changeFailed(3, \"taken\", \"\")",
                        "second: changeFailed(3, \"taken\", \"\")"}));
}

TEST_F(ReactorListTest, DestroyingTheParameterTellsNoReactorAndDeletesNone) {
    auto doomed = std::make_unique<TestParameter>(L"doomed", L"", &log);
    doomed->addReactor(&first);
    doomed->addReactor(&second);
    doomed.reset();
    EXPECT_TRUE(log.empty());

    parameter.addReactor(&first); // both reactors still live
    parameter.addReactor(&second);
    parameter.notifyParameterModified();
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
