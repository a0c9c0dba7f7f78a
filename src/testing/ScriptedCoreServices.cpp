// ScriptedCoreServices.cpp - a core host for tests that logs calls and answers as told.
#include <zrparameter/testing/ScriptedCoreServices.h>

#include <memory>

namespace ZrTest {

namespace {

// Plays the host's document and command services for a test. Most calls are first written to a log
// and then answered from a scripted field, or passed on to the base class when no answer is set.
// addDocument() hands the log to every document it makes, which lets a document write its own
// lockMode lines. Task dialog calls go to separate lists instead, and their answers are always
// scripted.
std::string nameOf(const ZrApDocument* document) {
    if (!document)
        return "null";
    // The cast gives null for a document of another class, which has no scripted name to log.
    const auto* scripted = dynamic_cast<const ScriptedDocument*>(document);
    return scripted ? scripted->name() : "unscripted";
}

} // namespace

// Writes a null pointer as "(null)", which keeps it distinct from an empty string in the log and
// avoids building a ZrString from null.
std::string logText(const wchar_t* text) {
    return text ? ZrString(text).toUtf8() : "(null)";
}

int ScriptedDocument::lockMode(bool includeMyLocks) const {
    mLog.push_back("lockMode(" + mName + (includeMyLocks ? ",true)" : ",false)"));
    // includeMyLocks is logged but does not affect the result: the scripted answer wins, otherwise
    // heldMode() is returned for either flag.
    return lockModeAnswer ? *lockModeAnswer : heldMode();
}

ZrApDocument* ScriptedDocManager::document(const ZrDbDatabase* database) const {
    // The lookup runs before the logging because the line names its result; a failed lookup logs
    // "document(null)".
    ZrApDocument* found = ZrApDocManager::document(database);
    mLog.push_back("document(" + nameOf(found) + ")");
    return found;
}

Zrk::ErrorStatus ScriptedDocManager::lockDocument(ZrApDocument* document, ZrAp::DocLockMode mode,
                                                  const wchar_t* globalCommandName,
                                                  const wchar_t* localCommandName, bool prompt) {
    mLog.push_back("lock(" + nameOf(document) + "," + std::to_string(mode) + "," +
                   logText(globalCommandName) + "," + logText(localCommandName) + "," +
                   (prompt ? "true" : "false") + ")");
    // A scripted answer skips the base manager altogether, so even a scripted statusOk takes no
    // lock there.
    if (lockAnswer)
        return *lockAnswer;
    return ZrApDocManager::lockDocument(document, mode, globalCommandName, localCommandName,
                                        prompt);
}

Zrk::ErrorStatus ScriptedDocManager::unlockDocument(ZrApDocument* document) {
    mLog.push_back("unlock(" + nameOf(document) + ")");
    // As with locking, a scripted answer leaves the base manager's state as it was.
    if (unlockAnswer)
        return *unlockAnswer;
    return ZrApDocManager::unlockDocument(document);
}

ScriptedDocument* ScriptedCoreServices::addDocument(ZrDbDatabase* database,
                                                    const std::string& name) {
    auto document = std::make_unique<ScriptedDocument>(database, name, log);
    // The raw pointer must be taken before the move empties the unique_ptr. The documents manager
    // becomes the owner, so the caller must not delete the result.
    ScriptedDocument* added = document.get();
    documents.addDocument(std::move(document));
    return added;
}

void ScriptedCoreServices::modelessOperationStarted(const wchar_t* commandName) {
    log.push_back("start(" + logText(commandName) + ")");
}

void ScriptedCoreServices::modelessOperationEnded(const wchar_t* context) {
    log.push_back("end(" + logText(context) + ")");
}

int ScriptedCoreServices::lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& found,
                                        int sortOrder) {
    log.push_back("lookup(" + logText(name) + "," + std::to_string(global) + "," +
                  std::to_string(sortOrder) + ")");
    // found is written in both cases, so a caller never keeps an old pointer. It points at a
    // member of this object and must not be used after the object is gone.
    found = commandFound ? &command : nullptr;
    return commandFound ? 1 : 0;
}

int ScriptedCoreServices::getVariable(const wchar_t* name, short& value) {
    log.push_back("getvar(" + logText(name) + ")");
    // A scripted value wins over variablesMissing, so a test can make all variables fail except
    // the ones it lists. A null name is looked up as an empty one.
    if (auto it = variableAnswers.find(name ? name : L""); it != variableAnswers.end()) {
        value = it->second;
        return hostCallOk;
    }
    if (variablesMissing)
        return hostCallFailed;
    return DefaultCoreServices::getVariable(name, value);
}

bool ScriptedCoreServices::loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                                          const wchar_t* const* substitutions, int count) {
    taskDialogLoads.push_back({source.kwszPtr(), dialogId.kwszPtr(), substitutions, count});
    return taskDialogLoadAnswer;
}

int ScriptedCoreServices::showTaskDialog(const ZrString&, const ZrString&, HWND parent) {
    taskDialogParents.push_back(parent);
    return taskDialogButton;
}

} // namespace ZrTest
