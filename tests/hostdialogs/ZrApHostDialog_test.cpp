/*
 * Checks that a dialog object copies its host value, forwards showDialog to the installed host
 * services and, unlike the parameter records, stays off the host heap.
 */
#include <zrparameter/ZrParameters.h>
#include <zrparameter/testing/ScriptedHeapServices.h>
#include <zrparameter/testing/ScriptedHostDialogServices.h>

#include <gtest/gtest.h>

TEST(ZrApHostDialog, CopiesKeepTheValueAndTheSource) {
    const ZrApHostDialog source(0xd1a1);
    const ZrApHostDialog copied(source);
    ZrApHostDialog assigned(1);
    assigned = source;
    EXPECT_EQ(copied.hostData(), 0xd1a1u);
    EXPECT_EQ(assigned.hostData(), 0xd1a1u);
    EXPECT_EQ(source.hostData(), 0xd1a1u);
}

TEST(ZrApHostDialog, ShowDialogAsksTheHost) {
    ZrApHostDialog dialog;
    ZrApColorDialogParams params;
    // No core services are installed yet, so the dialog answers by itself.
    EXPECT_EQ(dialog.showDialog(&params), Zrk::statusNotImplemented);

    ZrTest::ScriptedHostDialogServices core;
    core.showAnswer = Zrk::statusInvalidInput;
    ZrHost::ScopedInstall<ZrHost::CoreServices> installed(core);
    // Calling through the interface shows that the virtual call reaches the host with the same
    // parameter pointer and returns its answer unchanged.
    IZrApHostDialog& shown = dialog;
    EXPECT_EQ(shown.showDialog(&params), Zrk::statusInvalidInput);
    EXPECT_EQ(core.showCount, 1);
    EXPECT_EQ(core.lastParams, &params);
}

TEST(ZrApHostDialog, LivesOnTheOrdinaryHeap) {
    ZrTest::ScriptedHeapServices heap;
    ZrHost::ScopedInstall<ZrHost::HeapServices> installed(heap);
    // Deleted through the interface, so both the allocation and the release are covered by the
    // zero counts.
    IZrApHostDialog* dialog = new ZrApHostDialog(5);
    delete dialog;
    EXPECT_EQ(heap.allocations, 0);
    EXPECT_EQ(heap.releases, 0);
}
