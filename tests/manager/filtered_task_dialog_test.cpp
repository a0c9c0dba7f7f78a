// The filtered-parameters task dialog, which the document-switch flag holds back.
#include <zrparameter/editing/ZrParameterUtilDialogs.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/testing/RecordingTaskDialogCore.h>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FilteredTaskDialogTest : public ::testing::Test {
protected:
    // Runs while the members are still alive, so the manager goes before the core services are
    // uninstalled.
    ~FilteredTaskDialogTest() override { ZrParameterManager::destroy(); }

    ZrTest::RecordingTaskDialogCore core;
    // Declared after core, so it is uninstalled before core is destroyed.
    ZrHost::ScopedInstall<ZrHost::CoreServices> mScopedCore{core};
};

TEST_F(FilteredTaskDialogTest, LoadsTheFixedDialogAndShowsItOverTheParent) {
    // The core logs this handle as "window". The expected lines show that the parent goes to the
    // show call only, while the load gets null.
    core.labelledWindow = ZrTest::fakeWindow(0x40);

    ZrParameterUtil::showFilteredTaskDialog(core.labelledWindow);

    EXPECT_NE(ZrParameterManager::mpParamManager, nullptr); // created on first use
    EXPECT_THAT(core.calls,
                ElementsAre("loadTaskDialog(test-source,ZrParameter.ParameterFiltered,null,0)",
                            "showTaskDialog(test-source,ZrParameter.ParameterFiltered,window)"));
}

TEST_F(FilteredTaskDialogTest, ADialogThatDidNotLoadIsNotShown) {
    // A failed load ends the function, so the log stops after one line.
    core.loadAnswer = false;
    ZrParameterUtil::showFilteredTaskDialog(nullptr);
    EXPECT_THAT(core.calls,
                ElementsAre("loadTaskDialog(test-source,ZrParameter.ParameterFiltered,null,0)"));
}

TEST_F(FilteredTaskDialogTest, ShowsNothingWhileADocumentSwitchIsUnderWay) {
    ZrParameterManager::getInstance().setDocumentSwitch(true);
    ZrParameterUtil::showFilteredTaskDialog(nullptr);
    // Even the load is absent, so the flag is tested before any dialog call. The document switch
    // therefore costs no resource access.
    EXPECT_THAT(core.calls, IsEmpty());
}

} // namespace
