/// @file
/// ZrApDocManager.h - the host's documents and their document manager.
///
/// A document belongs to one database and holds a stack of locks; its lock mode
/// is the union of the modes held. The document manager owns the documents, finds
/// the document of a database and locks and unlocks documents. zrDocManagerPtr()
/// answers the manager of the installed host (ZrHost::core()).
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

#include <memory>
#include <vector>

class ZrDbDatabase;

/// The host's application-level types.
namespace ZrAp {

/// Lock modes as bits; a document's lock mode may combine several.
enum DocLockMode : int {
    kNone = 0x00,               ///< No mode.
    kAutoWrite = 0x01,          ///< The host's automatic write lock.
    kNotLocked = 0x02,          ///< The lock mode of a document that holds no lock.
    kWrite = 0x04,              ///< A write lock; the one ZrPmUndoBracket takes.
    kProtectedAutoWrite = 0x08, ///< The host's protected automatic write lock.
    kRead = 0x10,               ///< A read lock.
    kXWrite = 0x20,             ///< An exclusive write lock.
};

} // namespace ZrAp

/// A document of the host: one database and a stack of locks.
class ZR_PLATFORM_API ZrApDocument {
public:
    /// A document over `database`, which it does not own; no lock held.
    explicit ZrApDocument(ZrDbDatabase* database);
    /// Releases the lock records.
    virtual ~ZrApDocument();
    ZrApDocument(const ZrApDocument&) = delete;
    ZrApDocument& operator=(const ZrApDocument&) = delete;

    /// The document's database.
    ZrDbDatabase* database() const { return mpDatabase; }

    /// The union of the modes of the locks held, kNotLocked when none is held.
    /// The built-in host runs one execution context, so every lock is the
    /// caller's own and `includeMyLocks` changes nothing.
    virtual int lockMode(bool includeMyLocks = true) const;

    /// @{
    /// Lock bookkeeping of the document manager; popLock answers false when no
    /// lock is held.
    void pushLock(ZrAp::DocLockMode mode) { mLocks.push_back(mode); }
    bool popLock();
    /// @}

private:
    ZrDbDatabase* mpDatabase;
    std::vector<ZrAp::DocLockMode> mLocks;
};

/// The host's document manager, which owns its documents.
class ZR_PLATFORM_API ZrApDocManager {
public:
    /// A manager with no document.
    ZrApDocManager();
    /// Deletes its documents.
    virtual ~ZrApDocManager();
    ZrApDocManager(const ZrApDocManager&) = delete;
    ZrApDocManager& operator=(const ZrApDocManager&) = delete;

    /// Takes ownership of `document` and answers it (null for null).
    ZrApDocument* addDocument(std::unique_ptr<ZrApDocument> document);
    /// Deletes a document of this manager; statusInvalidInput when it is not one.
    Zrk::ErrorStatus closeDocument(ZrApDocument* document);

    /// The document of `database`, or null.
    virtual ZrApDocument* document(const ZrDbDatabase* database) const;
    /// Locks a document of this manager. The command names and `prompt` are
    /// for the host's user interface; the built-in host shows none.
    /// statusInvalidInput for a document that is not one of this manager's.
    virtual Zrk::ErrorStatus lockDocument(ZrApDocument* document,
                                          ZrAp::DocLockMode mode = ZrAp::kWrite,
                                          const wchar_t* globalCommandName = nullptr,
                                          const wchar_t* localCommandName = nullptr,
                                          bool prompt = true);
    /// Releases the latest lock; statusInvalidInput when the document holds none
    /// or is not one of this manager's.
    virtual Zrk::ErrorStatus unlockDocument(ZrApDocument* document);

private:
    bool owns(const ZrApDocument* document) const;

    std::vector<std::unique_ptr<ZrApDocument>> mDocuments;
};

/// The document manager of the installed host.
ZR_PLATFORM_API ZrApDocManager* zrDocManagerPtr();
