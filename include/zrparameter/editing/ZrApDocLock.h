/// @file
/// ZrApDocLock.h - a one-shot lock of a document for an edit made outside a command.
///
/// The first lock call locks the document behind an object id, a database or a
/// document through the host's document manager and, when notifications are on,
/// tells the host that a modeless operation starts. unlock() or destruction tells
/// it that the operation ended and releases a lock taken. A document already
/// locked for writing is not locked again. Every later lock call on the same
/// object is refused with statusLockAlreadyAttempted; an object id that is not
/// valid does not count as an attempt.
#pragma once

#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

class ZrApDocument;
class ZrDbDatabase;

/// A one-shot document lock for an edit made outside a host command.
///
/// A lock object takes one attempt: the first lock call that is not turned away for its
/// object id counts, whatever its result, and every later one answers
/// statusLockAlreadyAttempted and changes nothing. Only a lock that the document manager
/// granted is released. The documents belong to the host; the lock only points to the
/// one it holds. ZrPmUndoBracket is the usual way to use it.
class ZR_PARAMETER_API ZrApDocLock {
public:
    /// A fresh lock: no attempt yet, no document, notifications on.
    ZrApDocLock() = default;
    /// After an attempt: sends the modeless-operation end (when notifications are on)
    /// and releases a lock held, ignoring the document manager's answer.
    virtual ~ZrApDocLock();
    ZrApDocLock(const ZrApDocLock&) = delete;
    ZrApDocLock& operator=(const ZrApDocLock&) = delete;

    /// statusNullObjectId for a null id, statusInvalidObjectId for another id
    /// that is not valid; otherwise as lockByDatabase with the id's database.
    virtual Zrk::ErrorStatus lockByObjectId(ZrDbObjectId id, int mode,
                                            const wchar_t* globalCommandName,
                                            const wchar_t* localCommandName, bool sendModeless);
    /// As lockByDocument with the database's document (null for a null database).
    virtual Zrk::ErrorStatus lockByDatabase(ZrDbDatabase* database, int mode,
                                            const wchar_t* globalCommandName,
                                            const wchar_t* localCommandName, bool sendModeless);
    /// statusNoDocument for a null document, otherwise the document manager's
    /// answer (statusOk when no lock was needed). `sendModeless` replaces the
    /// notification setting only when there is a document; the start
    /// notification carries `localCommandName` and is sent whatever the result.
    ///
    /// No lock is needed when the document's lock mode already holds ZrAp::kWrite;
    /// otherwise the document manager is asked to lock it with `mode` and both command
    /// names, and the lock holds the document only when the manager answers statusOk. A
    /// second attempt answers statusLockAlreadyAttempted, sends nothing, and leaves the
    /// first lock in place.
    virtual Zrk::ErrorStatus lockByDocument(ZrApDocument* document, int mode,
                                            const wchar_t* globalCommandName,
                                            const wchar_t* localCommandName, bool sendModeless);
    /// Ends the modeless operation and releases a lock held; the document
    /// manager's answer, or statusOk when there was nothing to release.
    /// Before any attempt it does nothing. The attempt stays counted, so the destructor
    /// sends the end notification once more.
    virtual Zrk::ErrorStatus unlock();
    /// Forgets the document without unlocking it.
    virtual void detachDocument();

private:
    Zrk::ErrorStatus lockUnlessHeldForWriting(ZrApDocument* document, int mode,
                                              const wchar_t* globalCommandName,
                                              const wchar_t* localCommandName);
    Zrk::ErrorStatus release();

    ZrApDocument* mpDocument = nullptr;
    bool mSendModelessOperation = true;
    bool mLockAttempted = false;
};
