// ZrShowFilteredTaskDialog.cpp - the filtered-parameters task dialog.
#include <zrparameter/editing/ZrParameterUtilDialogs.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/platform/KvHostTaskDialog.h>

// Shows the filtered-parameters dialog over the given parent window, but returns without it while
// the parameter manager reports a switched document; the dialog's result is not used.
void ZrParameterUtil::showFilteredTaskDialog(HWND parent) {
    if (ZrParameterManager::getInstance().IsDocumentSwitched())
        return;
    KvHostTaskDialog dialog;
    dialog.loadFromFile(KvHostTaskDialog::getTaskDialogSource(), L"ZrParameter.ParameterFiltered",
                        nullptr, 0);
    dialog.showDialog(parent);
}
