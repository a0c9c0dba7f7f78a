// The active collection, the group collection, manager reactors and palette access.
#include "ManagerTestKit.h"

#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>
#include <zrparameter/testing/RecordingManagerReactor.h>

#include <gmock/gmock.h>

#include <cstdint>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ZrManagerTest;

namespace {

class NotificationTest : public ManagerTest {
protected:
    NotificationTest() {
        // The same address gets the same label in both recorders, so reactor lines and palette
        // lines print it as G. The constructor body runs after the members are built, so groups
        // already exists.
        first.label(&groups, "G");
        palette.label(&groups, "G");
    }

    // The three reactors write to the log the palette uses, which lets a test check the order
    // between notifications and palette calls.
    ZrTest::RecordingManagerReactor first{"r1", log};
    ZrTest::RecordingManagerReactor second{"r2", log};
    ZrTest::RecordingManagerReactor third{"r3", log};
    TestGroupCollection groups;
};

TEST_F(NotificationTest, SettingTheActiveCollectionTellsThePaletteBetweenTheNotifications) {
    manager().addReactor(&first);

    EXPECT_EQ(manager().setActiveCollection(&a), Zrk::statusOk);
    EXPECT_EQ(manager().setActiveCollection(&a), Zrk::statusOk); // again: every step again

    // One switch gives three lines: notice before, palette call, notice after. Setting the same
    // collection twice must give six, so there is no shortcut for an unchanged value.
    const char* once[] = {"r1.activeCollectionToBeSwitched(A)", "activeCollectionChanged(A)",
                          "r1.activeCollectionSwitched(A)"};
    EXPECT_THAT(log, ElementsAre(once[0], once[1], once[2], once[0], once[1], once[2]));
    EXPECT_EQ(manager().getActiveCollection(), &a);
    EXPECT_THAT(items(manager().getCollections()), IsEmpty()); // need not be registered

    log.clear();
    // Null is refused before the first notification and leaves A active, so this call cannot be
    // used to clear the active collection.
    EXPECT_EQ(manager().setActiveCollection(nullptr), Zrk::statusNullArgument);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(manager().getActiveCollection(), &a);
}

// The notification loop walks the live list: a reactor appended during a pass is
// told in it, and one that removes itself makes the next one miss that pass.
TEST_F(NotificationTest, AReactorAddedDuringANotificationIsToldAndARemovalSkipsNobody) {
    manager().addReactor(&first);
    manager().addReactor(&second);
    first.onEvent = [&](const std::string& line) {
        // Limits the change of the list to the first notice, while the manager is still walking
        // its reactors.
        if (line != "r1.activeCollectionToBeSwitched(A)")
            return;
        manager().removeReactor(&first);
        manager().addReactor(&third);
    };

    manager().setActiveCollection(&a);

    // The list goes from [r1,r2] to [r2,r3] while r1 is being told. An index that simply moved
    // from 0 to 1 would now land on r3 and miss r2, yet both are expected in this pass. The second
    // pass no longer includes r1.
    EXPECT_THAT(
        log, ElementsAre("r1.activeCollectionToBeSwitched(A)", "r2.activeCollectionToBeSwitched(A)",
                         "r3.activeCollectionToBeSwitched(A)", "activeCollectionChanged(A)",
                         "r2.activeCollectionSwitched(A)", "r3.activeCollectionSwitched(A)"));
}

TEST_F(NotificationTest, GroupCollectionRegistrationShowsOrHidesTheFilterTree) {
    manager().addReactor(&first);

    EXPECT_EQ(manager().registerParameterGroupCollection(&groups), Zrk::statusOk);
    EXPECT_EQ(manager().getActiveGroupCollection(), &groups);
    // Null is a valid argument here, unlike for the active collection: it clears the groups and
    // returns statusOk.
    EXPECT_EQ(manager().registerParameterGroupCollection(nullptr), Zrk::statusOk);
    EXPECT_EQ(manager().getActiveGroupCollection(), nullptr);

    // Both registrations take the same four steps in the same order. Only the argument of
    // hideFilterTree differs: false when there are groups to show, true for null.
    EXPECT_THAT(
        log, ElementsAre("r1.groupCollectionToBeRegistered(G)", "repopulateGroupDataInUI(G)",
                         "hideFilterTree(false)", "r1.groupCollectionRegistered(G)",
                         "r1.groupCollectionToBeRegistered(null)", "repopulateGroupDataInUI(null)",
                         "hideFilterTree(true)", "r1.groupCollectionRegistered(null)"));
}

TEST_F(NotificationTest, GroupCollectionUnregistrationNotifiesAndClearsEvenForNull) {
    manager().registerParameterGroupCollection(&groups);
    manager().addReactor(&first);
    log.clear();

    // An error status does not mean that nothing happened. The first notice goes out and the group
    // collection is cleared, but the palette calls and the closing notice are left out.
    EXPECT_EQ(manager().unregisterParameterGroupCollection(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(manager().getActiveGroupCollection(), nullptr);
    EXPECT_THAT(log, ElementsAre("r1.groupCollectionToBeUnregistered(null)"));

    manager().registerParameterGroupCollection(&groups);
    log.clear();
    TestGroupCollection other; // not compared with the registered one
    first.label(&other, "H");
    // groups is registered and other is passed, yet the registered one is cleared with statusOk.
    // The notices carry the argument H, not the collection that was actually registered.
    EXPECT_EQ(manager().unregisterParameterGroupCollection(&other), Zrk::statusOk);
    EXPECT_EQ(manager().getActiveGroupCollection(), nullptr);
    EXPECT_THAT(log, ElementsAre("r1.groupCollectionToBeUnregistered(H)", "resetSearchPattern()",
                                 "hideFilterTree(true)", "r1.groupCollectionUnregistered(H)"));
}

TEST_F(NotificationTest, ReactorListRules) {
    // An empty list has its own status; statusInvalidInput is kept for a reactor that is not found
    // in a list with entries.
    EXPECT_EQ(manager().removeReactor(&first), Zrk::statusEmptyList);
    EXPECT_EQ(manager().addReactor(nullptr), Zrk::statusNullArgument);
    // The list is still empty here, so the null check comes before the check for emptiness.
    EXPECT_EQ(manager().removeReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(manager().addReactor(&first), Zrk::statusOk);
    // A repeated addition reports success but stores nothing: the switch below tells r1 once per
    // pass, and a single removal empties the list.
    EXPECT_EQ(manager().addReactor(&first), Zrk::statusOk);
    EXPECT_EQ(manager().removeReactor(&second), Zrk::statusInvalidInput);

    manager().setActiveCollection(&a);
    EXPECT_THAT(log, ElementsAre("r1.activeCollectionToBeSwitched(A)", "activeCollectionChanged(A)",
                                 "r1.activeCollectionSwitched(A)"));
    EXPECT_EQ(manager().removeReactor(&first), Zrk::statusOk);
    EXPECT_EQ(manager().removeReactor(&first), Zrk::statusEmptyList);
}

TEST_F(NotificationTest, ParametersGoToTheActiveCollection) {
    ZrParameter* parameter = nullptr;
    EXPECT_EQ(manager().createParameter(parameter), Zrk::statusNoActiveCollection);
    // The parameter is still null, but the missing active collection is reported first. With an
    // active collection, null gives statusNullItem, as the end of this test shows.
    EXPECT_EQ(manager().addParameter(parameter), Zrk::statusNoActiveCollection);
    EXPECT_THAT(log, IsEmpty());

    // Registration attaches the collection observer, which is what makes the later addition reach
    // the palette; being active does not require it.
    manager().registerCollection(&a, images);
    manager().setActiveCollection(&a);
    log.clear();

    a.createAnswer = Zrk::statusNotSupported;
    // The manager passes on the collection's own status, and the parameter is delivered although
    // that status is not statusOk. Callers cannot take an error to mean a null pointer.
    EXPECT_EQ(manager().createParameter(parameter), Zrk::statusNotSupported);
    ASSERT_NE(parameter, nullptr);
    // The collection owns the new parameter before it lists it, so adding it is a separate step.
    EXPECT_TRUE(a.owns(parameter));
    EXPECT_THAT(items(a.getParameters()), IsEmpty()); // creating does not add

    EXPECT_EQ(manager().addParameter(parameter), Zrk::statusOk);
    EXPECT_THAT(items(a.getParameters()), ElementsAre(parameter));
    // The palette is asked whether it is visible before it gets the new parameter.
    EXPECT_THAT(log, ElementsAre("A.create", "IsVisible()", "addParameterDataInUI(created,1)"));

    ZrParameter* none = nullptr;
    EXPECT_EQ(manager().addParameter(none), Zrk::statusNullItem);
}

TEST_F(NotificationTest, PaletteAccessForwardsToTheBridge) {
    // Without a palette host, restoring and visibility answer false and the expressions give
    // statusNotImplemented. The values set here for those three differ, so the results below must
    // come from the palette.
    palette.showAnswer = false;
    palette.restoreAnswer = true;
    palette.visible = true;
    palette.setPredefinedAnswer = Zrk::statusNotSupported;
    palette.predefinedExpressions.append(L"pi");

    EXPECT_FALSE(manager().ShowESW(true, false));
    EXPECT_TRUE(manager().RestoreESW(false));
    EXPECT_TRUE(manager().IsESWVisible());
    manager().refreshESW(true);
    manager().setESWUpdateLock(false);
    ZrArray<ZrString> expressions;
    expressions.append(L"e");
    EXPECT_EQ(manager().setPredefinedExpressions(expressions), Zrk::statusNotSupported);
    ZrArray<ZrString> delivered;
    manager().getPredefinedExpressions(delivered);

    // Each request arrives once, in call order and with its arguments unchanged.
    EXPECT_THAT(log, ElementsAre("show(true,false)", "restore(false)", "IsVisible()",
                                 "refresh(true)", "setESWLockUpdate(false)",
                                 "setPredefinedExpressions([e])", "getPredefinedExpressions()"));
    ASSERT_EQ(delivered.length(), 1);
    EXPECT_EQ(delivered[0], ZrString(L"pi"));
    EXPECT_EQ(manager().GetESWFrame(), ZrApParameterManagerESW::instance());
}

TEST_F(NotificationTest, WithoutAPaletteHostTheBridgeDefaultsComeBack) {
    // Takes the place of the fixture's palette until the end of the test, so the shared log must
    // stay empty.
    ZrTest::ScopedPaletteHost noPalette;
    ZrArray<ZrString> expressions;
    expressions.append(L"kept");

    EXPECT_FALSE(manager().ShowESW(true, true));
    EXPECT_FALSE(manager().RestoreESW(true));
    EXPECT_FALSE(manager().IsESWVisible());
    EXPECT_EQ(manager().setPredefinedExpressions(expressions), Zrk::statusNotImplemented);
    // With no host to answer, the array is left as it was and "kept" survives; callers must not
    // expect it to be emptied.
    manager().getPredefinedExpressions(expressions);
    EXPECT_EQ(expressions.length(), 1);
    EXPECT_EQ(manager().getCurrentGroupIndex(), -1);
    EXPECT_THAT(log, IsEmpty());
}

// A filter of another kind than the group filter.
class OtherFilter : public ZrParameterFilter {
public:
    Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>&,
                                      ZrArray<ZrParameter*>&) override {
        // The output array is left alone, because only the type of this filter matters to the
        // test.
        return Zrk::statusOk;
    }
};

TEST_F(NotificationTest, CurrentGroupIndexComesOnlyFromAGroupFilter) {
    ZrParameterGroupFilter groupFilter(L"walls", 4);
    OtherFilter otherFilter;
    // A group filter gives back its own index, here 4, and the rest give -1. The pointers 1 and 2
    // do not refer to objects, so they have to be recognised by value before a cast or a
    // dereference, which would read invalid memory.
    struct Case {
        const char* what;
        ZrParameterFilter* filter;
        short expected;
    } cases[] = {
        {"group filter", &groupFilter, 4},
        {"null", nullptr, -1},
        {"reserved 1", reinterpret_cast<ZrParameterFilter*>(std::uintptr_t{1}), -1},
        {"reserved 2", reinterpret_cast<ZrParameterFilter*>(std::uintptr_t{2}), -1},
        {"other filter", &otherFilter, -1},
    };
    for (const Case& c : cases) {
        palette.currentFilter = c.filter;
        EXPECT_EQ(manager().getCurrentGroupIndex(), c.expected) << c.what;
    }
}

TEST_F(NotificationTest, TheDocumentSwitchFlagIsStoredForClients) {
    EXPECT_FALSE(manager().IsDocumentSwitched());
    manager().setDocumentSwitch(true);
    EXPECT_TRUE(manager().IsDocumentSwitched());
    // Changing the flag makes no palette call; code that cares about a document switch has to ask
    // for it.
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
