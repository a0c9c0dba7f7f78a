// The built-in host's system variables, command table, documents and task
// dialog, and the task dialog's calls on a scripted host.
#include <zrparameter/host/ZrDefaultCoreServices.h>
#include <zrparameter/platform/KvHostTaskDialog.h>
#include <zrparameter/platform/ZrDbDatabase.h>
#include <zrparameter/platform/ZrHostApi.h>
#include <zrparameter/testing/ScriptedCoreServices.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own fixture object, so variables, commands and documents changed in one test
// do not reach the next. The free functions called below answer from this core while it is
// installed. Keep it declared before the install guard: members are destroyed in reverse order, so
// the guard goes first.
class DefaultCoreTest : public ::testing::Test {
protected:
    ZrHost::DefaultCoreServices core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> install{core};
};

// Checks that a refused value leaves the stored one alone. LUNITS starts at 2 and takes 5, then 6
// and 0 are both refused and a read still gives 5.
TEST_F(DefaultCoreTest, SystemVariablesKeepTheirRange) {
    const struct {
        const wchar_t* name;
        short initial;
        short lowest;
        short highest;
    } variables[] = {
        {L"LUNITS", 2, 1, 5}, {L"LUPREC", 4, 0, 8}, {L"AUNITS", 0, 0, 4}, {L"AUPREC", 0, 0, 8}};
    for (const auto& v : variables) {
        SCOPED_TRACE(ZrString(v.name).toUtf8());
        // This lies outside all four ranges, so a read that reported success without writing would
        // show up.
        short value = -99;
        ASSERT_EQ(zredGetVar(v.name, value), hostCallOk);
        EXPECT_EQ(value, v.initial);
        EXPECT_EQ(core.setVariable(v.name, v.highest), hostCallOk);
        // Adding to a short gives an int, hence the cast back; the largest limit is 8, so nothing
        // can overflow.
        EXPECT_EQ(core.setVariable(v.name, static_cast<short>(v.highest + 1)), hostCallFailed);
        EXPECT_EQ(core.setVariable(v.name, static_cast<short>(v.lowest - 1)), hostCallFailed);
        // Reading only after both refusals catches a setter that stores the value first and checks
        // it later.
        zredGetVar(v.name, value);
        EXPECT_EQ(value, v.highest);
    }
    // An unknown name must fail and leave the caller's value as it was.
    short value = 7;
    EXPECT_EQ(zredGetVar(L"NOSUCHVAR", value), hostCallFailed);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(core.setVariable(L"NOSUCHVAR", 1), hostCallFailed);
    // Variable names are matched without regard to case.
    EXPECT_EQ(zredGetVar(L"lunits", value), hostCallOk);
}

TEST_F(DefaultCoreTest, CommandTableHoldsParameters) {
    // Successful lookups point this at the entry found. It is used again below, so each later
    // check depends on the lookup just before it.
    const ZrEdCommand* command = nullptr;
    ASSERT_NE(zredCmdLookup(L"PARAMETERS", 1, command, 0), 0);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(ZrString(command->globalName()).compare(L"PARAMETERS"), 0);
    EXPECT_EQ(ZrString(command->localName()).compare(L"PARAMETERS"), 0);

    core.addCommand(ZrEdCommand(L"MOVE", L"VERSCHIEBEN"));
    // With 0 as the second argument a local name is found too, whatever its case; with 1 only
    // global names count.
    EXPECT_NE(zredCmdLookup(L"verschieben", 0, command, 0), 0);
    EXPECT_EQ(ZrString(command->globalName()).compare(L"MOVE"), 0);
    EXPECT_EQ(zredCmdLookup(L"VERSCHIEBEN", 1, command, 0), 0); // not a global name
    // The pointer still held the MOVE entry from the lookup before, so a failed lookup has to
    // clear it.
    EXPECT_EQ(command, nullptr);

    EXPECT_TRUE(core.removeCommand(L"PARAMETERS"));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(core.removeCommand(L"PARAMETERS"));
    EXPECT_EQ(zredCmdLookup(L"PARAMETERS", 1, command, 0), 0);
}

// Locks on a document nest: each one adds its mode, and each unlock takes back the latest.
TEST_F(DefaultCoreTest, DocumentsHoldNestedLocks) {
    ZrApDocManager* manager = zrDocManagerPtr();
    ASSERT_EQ(manager, core.documentManager());
    ZrDbDatabase database;
    ZrDbDatabase other;
    // The manager takes ownership; the raw pointer it returns serves as the key for locking and
    // closing.
    ZrApDocument* document = manager->addDocument(std::make_unique<ZrApDocument>(&database));
    EXPECT_EQ(manager->document(&database), document);
    EXPECT_EQ(manager->document(&other), nullptr);
    EXPECT_EQ(manager->document(nullptr), nullptr);

    EXPECT_EQ(document->lockMode(true), ZrAp::kNotLocked);
    EXPECT_EQ(manager->lockDocument(document, ZrAp::kRead), Zrk::statusOk);
    EXPECT_EQ(manager->lockDocument(document, ZrAp::kWrite), Zrk::statusOk);
    // The mode reported is the union of the locks held. Releasing the write lock leaves kRead,
    // releasing the read lock leaves none, and a third unlock has nothing to take back and is
    // refused.
    EXPECT_EQ(document->lockMode(true), ZrAp::kRead | ZrAp::kWrite);
    EXPECT_EQ(manager->unlockDocument(document), Zrk::statusOk);
    EXPECT_EQ(document->lockMode(true), ZrAp::kRead);
    EXPECT_EQ(manager->unlockDocument(document), Zrk::statusOk);
    EXPECT_EQ(manager->unlockDocument(document), Zrk::statusInvalidInput);

    // This document was never added to the manager, so it can be neither locked nor closed, and
    // its own lock mode must stay unchanged.
    ZrApDocument stranger(&other);
    EXPECT_EQ(manager->lockDocument(&stranger, ZrAp::kWrite), Zrk::statusInvalidInput);
    EXPECT_EQ(manager->lockDocument(nullptr, ZrAp::kWrite), Zrk::statusInvalidInput);
    EXPECT_EQ(stranger.lockMode(true), ZrAp::kNotLocked);

    EXPECT_EQ(manager->closeDocument(document), Zrk::statusOk);
    EXPECT_EQ(manager->document(&database), nullptr);
    EXPECT_EQ(manager->closeDocument(&stranger), Zrk::statusInvalidInput);
}

TEST_F(DefaultCoreTest, TaskDialogPrintsItsNoticeWhenShown) {
    KvHostTaskDialog dialog;
    ASSERT_TRUE(dialog.loadFromFile(KvHostTaskDialog::getTaskDialogSource(),
                                    L"ZrParameter.ParameterFiltered", nullptr, 0));
    // Capturing starts after the load, so only what showDialog prints is compared.
    testing::internal::CaptureStdout();
    EXPECT_EQ(dialog.showDialog(nullptr), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the wording after the id is left open.
    EXPECT_EQ(printed.rfind("ZrParameter.ParameterFiltered: ", 0), 0u) << printed;

    KvHostTaskDialog unknown;
    EXPECT_FALSE(
        unknown.loadFromFile(KvHostTaskDialog::getTaskDialogSource(), L"NoSuchDialog", nullptr, 0));
    testing::internal::CaptureStdout();
    // A dialog whose load failed answers 0 and prints nothing.
    EXPECT_EQ(unknown.showDialog(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(ScriptedTaskDialog, RecordsLoadArgumentsAndParent) {
    ZrTest::ScriptedCoreServices core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> install(core);
    const wchar_t* const substitutions[] = {L"key", L"value"};
    // Any distinct non-null value will do as a window handle here, since it is only recorded and
    // compared.
    HWND parent = reinterpret_cast<HWND>(&core);

    KvHostTaskDialog dialog;
    EXPECT_TRUE(dialog.loadFromFile(L"source", L"ZrParameter.ParameterFiltered", substitutions, 2));
    EXPECT_EQ(dialog.showDialog(parent), 1);
    ASSERT_EQ(core.taskDialogLoads.size(), 1u);
    EXPECT_EQ(core.taskDialogLoads[0].source, L"source");
    EXPECT_EQ(core.taskDialogLoads[0].dialogId, L"ZrParameter.ParameterFiltered");
    // This compares addresses, not texts: the host must be handed the caller's own array.
    EXPECT_EQ(core.taskDialogLoads[0].substitutions, substitutions);
    EXPECT_EQ(core.taskDialogLoads[0].count, 2);
    EXPECT_EQ(core.taskDialogParents, std::vector<HWND>{parent});

    core.taskDialogLoadAnswer = false;
    KvHostTaskDialog refused;
    EXPECT_FALSE(refused.loadFromFile(L"source", L"Other", nullptr, 0));
    EXPECT_EQ(refused.showDialog(parent), 0);
    EXPECT_EQ(core.taskDialogParents.size(), 1u); // a dialog that did not load is not shown
}

} // namespace
