// ZrApDocLock.cpp - a one-shot lock of a document for an edit made outside a command.
#include <zrparameter/editing/ZrApDocLock.h>

#include <zrparameter/platform/ZrApDocManager.h>
#include <zrparameter/platform/ZrHostApi.h>

#include <utility>

// The host's unlock may throw; a destructor lets nothing out.
ZrApDocLock::~ZrApDocLock() {
    try {
        release();
    } catch (...) {
    }
}

Zrk::ErrorStatus ZrApDocLock::lockByObjectId(ZrDbObjectId id, int mode,
                                             const wchar_t* globalCommandName,
                                             const wchar_t* localCommandName, bool sendModeless) {
    if (!id.isValid())
        return id.isNull() ? Zrk::statusNullObjectId : Zrk::statusInvalidObjectId;
    return lockByDatabase(id.database(), mode, globalCommandName, localCommandName, sendModeless);
}

Zrk::ErrorStatus ZrApDocLock::lockByDatabase(ZrDbDatabase* database, int mode,
                                             const wchar_t* globalCommandName,
                                             const wchar_t* localCommandName, bool sendModeless) {
    ZrApDocument* document = database ? zrDocManagerPtr()->document(database) : nullptr;
    return lockByDocument(document, mode, globalCommandName, localCommandName, sendModeless);
}

Zrk::ErrorStatus ZrApDocLock::lockByDocument(ZrApDocument* document, int mode,
                                             const wchar_t* globalCommandName,
                                             const wchar_t* localCommandName, bool sendModeless) {
    if (mLockAttempted)
        return Zrk::statusLockAlreadyAttempted;
    mLockAttempted = true;
    // Recorded only once started, so that a lock or a start that throws is never
    // ended; without a document the object's setting holds.
    bool modeless = std::exchange(mSendModelessOperation, false);
    Zrk::ErrorStatus result = Zrk::statusNoDocument;
    if (document) {
        result = lockUnlessHeldForWriting(document, mode, globalCommandName, localCommandName);
        modeless = sendModeless;
    }
    if (modeless) {
        zredSendModelessOperationStart(localCommandName);
        mSendModelessOperation = true;
    }
    return result;
}

Zrk::ErrorStatus ZrApDocLock::unlock() {
    return release();
}

void ZrApDocLock::detachDocument() {
    mpDocument = nullptr;
}

// A document that its caller holds for writing already needs no lock of its own.
Zrk::ErrorStatus ZrApDocLock::lockUnlessHeldForWriting(ZrApDocument* document, int mode,
                                                       const wchar_t* globalCommandName,
                                                       const wchar_t* localCommandName) {
    if (document->lockMode(true) & ZrAp::kWrite)
        return Zrk::statusOk;
    const Zrk::ErrorStatus result = zrDocManagerPtr()->lockDocument(
        document, static_cast<ZrAp::DocLockMode>(mode), globalCommandName, localCommandName, false);
    if (result == Zrk::statusOk)
        mpDocument = document;
    return result;
}

Zrk::ErrorStatus ZrApDocLock::release() {
    if (!mLockAttempted)
        return Zrk::statusOk;
    if (mSendModelessOperation)
        zredSendModelessOperationEnded(L"");
    if (!mpDocument)
        return Zrk::statusOk;
    return zrDocManagerPtr()->unlockDocument(std::exchange(mpDocument, nullptr));
}
