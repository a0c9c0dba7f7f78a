// ScriptedCoreServices.h - a core host for tests that logs calls and answers as told.
//
// Documents, the document manager and the core services write one shared call
// log, in call order, with the arguments: "document(doc)", "lockMode(doc,true)",
// "lock(doc,4,GLOBAL,LOCAL,false)", "unlock(doc)", "start(LOCAL)", "end()",
// "lookup(PARAMETERS,1,0)", "getvar(LUNITS)". A test can make the manager refuse
// a lock or an unlock, make a document report a lock mode, make the command
// lookup fail and script system variables; everything else is the built-in
// host's.
#pragma once

#include <zrparameter/host/ZrDefaultCoreServices.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZrTest {

using CallLog = std::vector<std::string>;

// A wide text as it appears in a call log; null shows as "(null)".
std::string logText(const wchar_t* text);

class ScriptedDocument : public ZrApDocument {
public:
    ScriptedDocument(ZrDbDatabase* database, std::string name, CallLog& log)
        : ZrApDocument(database), mName(std::move(name)), mLog(log) {}

    int lockMode(bool includeMyLocks) const override;
    // The lock state the document really holds, read without logging.
    int heldMode() const { return ZrApDocument::lockMode(true); }
    const std::string& name() const { return mName; }

    std::optional<int> lockModeAnswer; // answered instead of the lock state held

private:
    std::string mName;
    CallLog& mLog;
};

class ScriptedDocManager : public ZrApDocManager {
public:
    explicit ScriptedDocManager(CallLog& log) : mLog(log) {}

    ZrApDocument* document(const ZrDbDatabase* database) const override;
    Zrk::ErrorStatus lockDocument(ZrApDocument* document, ZrAp::DocLockMode mode,
                                  const wchar_t* globalCommandName, const wchar_t* localCommandName,
                                  bool prompt) override;
    Zrk::ErrorStatus unlockDocument(ZrApDocument* document) override;

    // Answered instead of locking or unlocking.
    std::optional<Zrk::ErrorStatus> lockAnswer;
    std::optional<Zrk::ErrorStatus> unlockAnswer;

private:
    CallLog& mLog;
};

struct TaskDialogLoad {
    std::wstring source;
    std::wstring dialogId;
    const wchar_t* const* substitutions;
    int count;
};

class ScriptedCoreServices : public ZrHost::DefaultCoreServices {
public:
    ScriptedDocument* addDocument(ZrDbDatabase* database, const std::string& name);

    ZrApDocManager* documentManager() override { return &documents; }
    void modelessOperationStarted(const wchar_t* commandName) override;
    void modelessOperationEnded(const wchar_t* context) override;
    int lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                      int sortOrder) override;
    int getVariable(const wchar_t* name, short& value) override;
    bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                        const wchar_t* const* substitutions, int count) override;
    int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) override;

    CallLog log;
    ScriptedDocManager documents{log};

    bool commandFound = true;
    ZrEdCommand command{L"PARAMETERS", L"PARAMETRES"};

    // Answered before the built-in variables; `variablesMissing` fails the rest.
    std::map<std::wstring, short> variableAnswers;
    bool variablesMissing = false;

    std::vector<TaskDialogLoad> taskDialogLoads;
    std::vector<HWND> taskDialogParents;
    bool taskDialogLoadAnswer = true;
    int taskDialogButton = 1;
};

} // namespace ZrTest
