// ZrShowFilteredTaskDialog.cpp - the filtered-parameters task dialog.
#include "editing/ZrParameterUtilDialogs.h"

#include "manager/ZrParameterManager.h"
#include "platform/ZrHost.h"

void ZrParameterUtil::showFilteredTaskDialog(HWND parent) {
    if (ZrParameterManager::getInstance().IsDocumentSwitched())
        return;
    ZrHost::CoreServices& core = ZrHost::core();
    const ZrString source = core.taskDialogSource();
    const ZrString dialogId(L"ZrParameter.ParameterFiltered");
    core.loadTaskDialog(source, dialogId, nullptr, 0);
    core.showTaskDialog(source, dialogId, parent);
}
