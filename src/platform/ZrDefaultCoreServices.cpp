// ZrDefaultCoreServices.cpp - the built-in host's core services.
#include "platform/ZrDefaultCoreServices.h"

namespace ZrHost {

namespace {
// Answers the core services when no application stands behind them: there is no document manager,
// no command is found, variable calls fail and no dialog is shown. The object holds no state, so
// calls may come in any order.
constexpr int kHostCallFailed = 5001;
}

ZrApDocManager* DefaultCoreServices::documentManager() { return nullptr; }

void DefaultCoreServices::modelessOperationStarted(const wchar_t*) {}

void DefaultCoreServices::modelessOperationEnded(const wchar_t*) {}

int DefaultCoreServices::lookUpCommand(const wchar_t*, int, const ZrEdCommand*& command, int) {
    // Cleared so that the caller's pointer does not keep an earlier command.
    command = nullptr;
    return 0;
}

int DefaultCoreServices::getVariable(const wchar_t*, short& value) {
    // Written even though the call fails, so a zero here is not a reading; the return code
    // decides.
    value = 0;
    return kHostCallFailed;
}

int DefaultCoreServices::setVariable(const wchar_t*, short) { return kHostCallFailed; }

ZrString DefaultCoreServices::taskDialogSource() { return ZrString(); }

bool DefaultCoreServices::loadTaskDialog(const ZrString&, const ZrString&, const wchar_t* const*,
                                         int) {
    return false;
}

int DefaultCoreServices::showTaskDialog(const ZrString&, const ZrString&, HWND) { return 0; }

Zrk::ErrorStatus DefaultCoreServices::showHostDialog(ZrApHostDialogParams*) {
    return Zrk::statusNotImplemented;
}

} // namespace ZrHost
