// ZrDefaultCoreServices.h - the built-in host's core services.
#pragma once

#include "platform/ZrHost.h"

namespace ZrHost {

// Serves as the fallback that ZrHost::core() hands out while no other core services are installed.
// It overrides every pure virtual of CoreServices, so a new one added there needs an answer here
// too, or the class becomes abstract and the built-in host can no longer be created.
class ZR_PARAMETER_API DefaultCoreServices : public CoreServices {
public:
    ZrApDocManager* documentManager() override;
    void modelessOperationStarted(const wchar_t* commandName) override;
    void modelessOperationEnded(const wchar_t* context) override;
    int lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                      int sortOrder) override;

    int getVariable(const wchar_t* name, short& value) override;
    int setVariable(const wchar_t* name, short value) override;

    ZrString taskDialogSource() override;
    bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                        const wchar_t* const* substitutions, int count) override;
    int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) override;

    Zrk::ErrorStatus showHostDialog(ZrApHostDialogParams* params) override;
};

} // namespace ZrHost
