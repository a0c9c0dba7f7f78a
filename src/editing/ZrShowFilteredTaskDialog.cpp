// ZrShowFilteredTaskDialog.cpp - the filtered-parameters task dialog.
#include "editing/ZrParameterUtilDialogs.h"

#include "manager/ZrParameterManager.h"
#include "platform/KvHostTaskDialog.h"

void ZrParameterUtil::showFilteredTaskDialog(HWND parent) {
    if (ZrParameterManager::getInstance().IsDocumentSwitched())
        return;
    KvHostTaskDialog dialog;
    dialog.loadFromFile(KvHostTaskDialog::getTaskDialogSource(), L"ZrParameter.ParameterFiltered",
                        nullptr, 0);
    dialog.showDialog(parent);
}
