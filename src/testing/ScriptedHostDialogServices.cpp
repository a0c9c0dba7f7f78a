// ScriptedHostDialogServices.cpp - core services for tests that answer hosted dialogs as told.
#include <zrparameter/testing/ScriptedHostDialogServices.h>

namespace ZrTest {

Zrk::ErrorStatus ScriptedHostDialogServices::showHostDialog(ZrApHostDialogParams* params) {
    ++showCount;
    lastParams = params;
    return showAnswer;
}

} // namespace ZrTest
