/// @file
/// ZrDefaultCoreServices.h - the built-in host's core services.
///
/// Documents with their lock state (ZrApDocManager), a command table that holds
/// "PARAMETERS" from the start, the unit and precision system variables
/// "LUNITS" (2, decimal), "LUPREC" (4), "AUNITS" (0, decimal degrees) and
/// "AUPREC" (0), and a task-dialog source whose one dialog,
/// "ZrParameter.ParameterFiltered", prints its notice to standard output. Nothing
/// listens to modeless-operation notifications.
#pragma once

#include <zrparameter/platform/ZrApDocManager.h>
#include <zrparameter/platform/ZrEdCommand.h>
#include <zrparameter/platform/ZrHost.h>

#include <vector>

namespace ZrHost {

/// The built-in host's core services, installed unless a program installs its own.
class ZR_PLATFORM_API DefaultCoreServices : public CoreServices {
public:
    DefaultCoreServices();
    ~DefaultCoreServices() override;

    ZrApDocManager* documentManager() override;
    void modelessOperationStarted(const wchar_t* commandName) override;
    void modelessOperationEnded(const wchar_t* context) override;
    /// Names compare without regard to case; `sortOrder` is not used. The record
    /// handed out stays valid until the command table changes.
    int lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                      int sortOrder) override;

    /// Names compare without regard to case; a value outside the variable's
    /// range is refused.
    int getVariable(const wchar_t* name, short& value) override;
    int setVariable(const wchar_t* name, short value) override;

    ZrString taskDialogSource() override;
    bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                        const wchar_t* const* substitutions, int count) override;
    int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) override;

    Zrk::ErrorStatus showHostDialog(ZrApHostDialogParams* params) override;

    /// Adds a command to the command table.
    void addCommand(const ZrEdCommand& command);
    /// Removes the command of that global name (compared without regard to case).
    /// False when no command has that global name.
    bool removeCommand(const wchar_t* globalName);

private:
    struct SystemVariable {
        const wchar_t* name;
        short value;
        short minimum;
        short maximum;
    };
    SystemVariable* findVariable(const wchar_t* name);

    ZrApDocManager mDocuments;
    std::vector<ZrEdCommand> mCommands;
    std::vector<SystemVariable> mVariables;
};

} // namespace ZrHost
