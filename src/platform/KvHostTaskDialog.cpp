// KvHostTaskDialog.cpp - a task dialog of the host's hostable-UI library.
#include <zrparameter/platform/KvHostTaskDialog.h>

#include <zrparameter/platform/ZrHost.h>

// Passes task dialog work to the installed core services; loadFromFile records what showDialog
// later hands back, so showDialog answers 0 until a load has succeeded.
KvHostTaskDialog::~KvHostTaskDialog() = default;

ZrString KvHostTaskDialog::getTaskDialogSource() {
    return ZrHost::core().taskDialogSource();
}

bool KvHostTaskDialog::loadFromFile(const ZrString& source, const ZrString& dialogId,
                                    const wchar_t* const* substitutions, int count) {
    mLoaded = ZrHost::core().loadTaskDialog(source, dialogId, substitutions, count);
    // Stored even after a failed load; mLoaded alone decides whether showDialog uses them.
    mSource = source;
    mDialogId = dialogId;
    return mLoaded;
}

int KvHostTaskDialog::showDialog(HWND parent) {
    if (!mLoaded)
        return 0;
    return ZrHost::core().showTaskDialog(mSource, mDialogId, parent);
}
