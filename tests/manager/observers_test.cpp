// The observers that carry model events to the palette, and the road of one rename.
#include "ManagerTestKit.h"

#include <zrparameter/manager/ZrParameterObservers.h>
#include <zrparameter/testing/AcceptingProperty.h>
#include <zrparameter/testing/RecordingParameterReactor.h>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ZrManagerTest;

namespace {

// Starts with `a` registered, so the manager's observers are already attached, and with the
// registration's own lines cleared from the log.
class ObserverTest : public ManagerTest {
protected:
    // A collection registered with the manager, holding `width`.
    ObserverTest() {
        // Added before registration, so `width` gets its parameter observer from
        // registerCollection. It is given no log, so its hooks write no lines and the tests below
        // see only palette calls.
        width = a.add(L"width");
        manager().registerCollection(&a, images);
        log.clear();
    }

    ZrTest::TestParameter* width = nullptr;
};

// A rename typed into the palette, from setName to the palette's calls.
TEST_F(ObserverTest, ARenameReachesThePaletteAfterTheOtherReactorsHeardOfIt) {
    // Added to a registered collection, so the manager's observer joins its reactors during the
    // addition, ahead of `client`. That is why the row update comes before the client's
    // nameChanged in the expected log.
    ZrTest::TestParameter* edited = a.add(L"height", L"", &log);
    ZrTest::RecordingParameterReactor client("client", &log);
    edited->addReactor(&client);
    palette.visible = false; // updates do not ask
    log.clear();

    EXPECT_EQ(edited->setName(L"depth"), Zrk::statusOk);

    EXPECT_THAT(log,
                ElementsAre("client: nameToBeChanged(height, \"depth\")", "validateName(\"depth\")",
                            "setNameInternal(\"depth\")", "updateParameterDataInUI(depth)",
                            "client: nameChanged(depth, \"depth\")"));
    edited->removeReactor(&client);
}

// The refusal ends in changeFailed, and the observer makes two palette calls from it without
// asking IsVisible(). The 3 is statusInvalidInput as logged, and the dialog's empty last argument
// is the detail that a name refusal does not have.
TEST_F(ObserverTest, ARefusedRenameMarksTheCellBeforeTheErrorDialogEvenWhenHidden) {
    ZrTest::TestParameter* edited = a.add(L"height", L"", &log);
    ZrTest::RecordingParameterReactor client("client", &log);
    edited->addReactor(&client);
    edited->nameAnswer = {Zrk::statusInvalidInput, L"taken"};
    palette.visible = false;
    log.clear();

    EXPECT_EQ(edited->setName(L"depth"), Zrk::statusInvalidInput);

    EXPECT_THAT(log,
                ElementsAre("client: nameToBeChanged(height, \"depth\")", "validateName(\"depth\")",
                            "markInvalidCell()", "showErrorTaskDialog(3,taken,)",
                            "client: changeFailed(3, \"taken\", \"\")"));
    EXPECT_EQ(edited->getName(), ZrString(L"height"));
    edited->removeReactor(&client);
}

TEST_F(ObserverTest, EveryChangeOfARegisteredParameterUpdatesItsRow) {
    // The start value has to differ from the 3.0 set below, because setProperty with an equal
    // value tells no reactor and one row update would be missing.
    width->addProperty(new ZrTest::AcceptingProperty(L"length", 2.0));
    ZrArray<short> groups;
    groups.append(3);

    width->setExpression(L"2*d");
    width->setProperty(ZrTest::AcceptingProperty(L"length", 3.0));
    width->notifyParameterModified();
    width->setGroupNameIndexes(groups);

    EXPECT_THAT(log,
                ElementsAre("updateParameterDataInUI(width)", "updateParameterDataInUI(width)",
                            "updateParameterDataInUI(width)", "updateCurrentGroupDataInUI(width)"));
}

// The observer asks for visibility once, gets false and adds no row. The later rename shows that
// attaching the parameter observer does not depend on that answer.
TEST_F(ObserverTest, AParameterAddedWhileThePaletteIsHiddenStillGetsTheObserver) {
    palette.visible = false;
    ZrTest::TestParameter* added = a.add(L"added");
    EXPECT_THAT(log, ElementsAre("IsVisible()"));

    log.clear();
    added->setName(L"renamed");
    EXPECT_THAT(log, ElementsAre("updateParameterDataInUI(renamed)"));
}

// Both deletions cancel the running edit and ask about the list control, but just the second
// passes its parameters on. The palette hears of [d2] before the collection's own deletion step is
// logged.
TEST_F(ObserverTest, DeletionReachesThePaletteOnlyWhenItsListControlIsGone) {
    ZrArray<ZrParameter*> kept;
    kept.append(a.add(L"d1"));
    ZrArray<ZrParameter*> gone;
    gone.append(a.add(L"d2"));
    log.clear();

    palette.listControlDeleted = false;
    a.deleteParameters(kept);
    palette.listControlDeleted = true;
    a.deleteParameters(gone);

    EXPECT_THAT(log, ElementsAre("cancelCurrentEdit()", "isListControlDeleted()", "A.delete([d1])",
                                 "cancelCurrentEdit()", "isListControlDeleted()",
                                 "deleteParameterDataInUI([d2])", "A.delete([d2])"));
}

// Unregistering detaches the collection observer but leaves the parameter observer on `width`, so
// the rename is logged and the addition is not.
TEST_F(ObserverTest, ParametersOfAnUnregisteredCollectionStillReachThePalette) {
    manager().unRegisterCollection(&a);
    log.clear();

    width->setName(L"still");
    a.add(L"later"); // the collection observer is gone: no palette call

    EXPECT_THAT(log, ElementsAre("updateParameterDataInUI(still)"));
}

TEST_F(ObserverTest, WithoutAPaletteHostTheObserversSendNothing) {
    ZrTest::ScopedPaletteHost noPalette;
    // A refusal would normally mark the cell and open the dialog, so this test covers the failure,
    // addition and deletion routes without a host.
    width->nameAnswer = {Zrk::statusInvalidInput, L"taken"};

    EXPECT_EQ(width->setName(L"other"), Zrk::statusInvalidInput);
    a.add(L"added");
    ZrArray<ZrParameter*> doomed;
    doomed.append(width);
    a.deleteParameters(doomed);

    EXPECT_THAT(log, ElementsAre("A.delete([width])"));
}

} // namespace
