// RecordingTaskDialogCore.cpp - core services for tests that record task dialogs.
#include <zrparameter/testing/RecordingTaskDialogCore.h>

namespace ZrTest {

// Logs each task dialog call as text and shows nothing: loading returns loadAnswer, and showing
// always returns 1.
bool RecordingTaskDialogCore::loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                                             const wchar_t* const* substitutions, int count) {
    calls.push_back("loadTaskDialog(" + source.toUtf8() + "," + dialogId.toUtf8() + "," +
                    (substitutions ? "object" : "null") + "," + std::to_string(count) + ")");
    return loadAnswer;
}

int RecordingTaskDialogCore::showTaskDialog(const ZrString& source, const ZrString& dialogId,
                                            HWND parent) {
    // Null is tested first, so a null parent logs as "null" even while labelledWindow is itself
    // null. Logging a word instead of the handle keeps the expected text the same from run to run.
    const std::string window = !parent ? "null" : parent == labelledWindow ? "window" : "other";
    calls.push_back("showTaskDialog(" + source.toUtf8() + "," + dialogId.toUtf8() + "," + window +
                    ")");
    return 1;
}

} // namespace ZrTest
