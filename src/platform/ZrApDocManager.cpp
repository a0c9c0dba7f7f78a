// ZrApDocManager.cpp - the host's documents and their document manager.
#include <zrparameter/platform/ZrApDocManager.h>

#include <zrparameter/platform/ZrHost.h>

#include <algorithm>

// Keeps the manager's owned documents, each with its own stack of held lock modes. Documents are
// recognised by address, and closing one destroys it. Locking and unlocking check ownership first,
// then change that document's stack.
ZrApDocument::ZrApDocument(ZrDbDatabase* database) : mpDatabase(database) {}

ZrApDocument::~ZrApDocument() = default;

int ZrApDocument::lockMode(bool) const {
    if (mLocks.empty())
        return ZrAp::kNotLocked;
    // Bitwise OR merges the held modes, so the answer can combine several and repeated modes add
    // nothing.
    int mode = ZrAp::kNone;
    for (ZrAp::DocLockMode held : mLocks)
        mode |= held;
    return mode;
}

bool ZrApDocument::popLock() {
    if (mLocks.empty())
        return false;
    mLocks.pop_back();
    return true;
}

ZrApDocManager::ZrApDocManager() = default;

ZrApDocManager::~ZrApDocManager() = default;

ZrApDocument* ZrApDocManager::addDocument(std::unique_ptr<ZrApDocument> document) {
    if (!document)
        return nullptr;
    // Growing the vector moves only the owning pointers, so the address returned here stays valid
    // until closeDocument.
    mDocuments.push_back(std::move(document));
    return mDocuments.back().get();
}

Zrk::ErrorStatus ZrApDocManager::closeDocument(ZrApDocument* document) {
    auto it = std::find_if(mDocuments.begin(), mDocuments.end(),
                           [document](const auto& held) { return held.get() == document; });
    if (it == mDocuments.end())
        return Zrk::statusInvalidInput;
    mDocuments.erase(it);
    return Zrk::statusOk;
}

ZrApDocument* ZrApDocManager::document(const ZrDbDatabase* database) const {
    // A document can be built with a null database; without this check a null query would match
    // it.
    if (!database)
        return nullptr;
    // If documents share a database, the earliest added wins.
    for (const auto& held : mDocuments)
        if (held->database() == database)
            return held.get();
    return nullptr;
}

Zrk::ErrorStatus ZrApDocManager::lockDocument(ZrApDocument* document, ZrAp::DocLockMode mode,
                                              const wchar_t*, const wchar_t*, bool) {
    if (!owns(document))
        return Zrk::statusInvalidInput;
    document->pushLock(mode);
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrApDocManager::unlockDocument(ZrApDocument* document) {
    // Ownership is tested before the pointer is dereferenced; a document with no lock left gets
    // the same status as an unknown one.
    if (!owns(document) || !document->popLock())
        return Zrk::statusInvalidInput;
    return Zrk::statusOk;
}

bool ZrApDocManager::owns(const ZrApDocument* document) const {
    return document && std::any_of(mDocuments.begin(), mDocuments.end(),
                                   [document](const auto& held) { return held.get() == document; });
}

ZrApDocManager* zrDocManagerPtr() {
    return ZrHost::core().documentManager();
}
