// ScriptedHostDialogServices.h - core services for tests that answer hosted dialogs as told.
#pragma once

#include <zrparameter/host/ZrDefaultCoreServices.h>

namespace ZrTest {

// Records the record of every hosted dialog shown and answers `showAnswer`;
// everything else is the built-in host's.
class ScriptedHostDialogServices : public ZrHost::DefaultCoreServices {
public:
    Zrk::ErrorStatus showHostDialog(ZrApHostDialogParams* params) override;

    int showCount = 0;
    ZrApHostDialogParams* lastParams = nullptr;
    Zrk::ErrorStatus showAnswer = Zrk::statusOk;
};

} // namespace ZrTest
