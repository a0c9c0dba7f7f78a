// ZrParameterCollection.cpp - the abstract parameter collection, its reactors and enablers.
#include <zrparameter/collections/ZrParameterCollection.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/manager/ZrParameterObservers.h>
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include "collections/ZrPointerSet.h"
#include "collections/ZrShareLookup.h"
#include "model/ZrReactorList.h"
#include "platform/ZrScopeGuard.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

bool sameEntries(const ZrArray<ZrParameter*>& a, const ZrArray<ZrParameter*>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Drops from `list` every entry that `gone` holds, so that no entry of a deleted
// parameter stays, however often it is listed; every other entry keeps its place
// in order. Allocates nothing, so that it may run after the parameters were
// freed whatever happened meanwhile. Each entry is written and kept or not by
// the lookup, without a branch on it: which entries go follows no pattern.
void dropEntries(ZrArray<ZrParameter*>& list, const ZrPointerSet& gone) {
    int kept = 0;
    gone.lookUpEach(list, [&](int i, std::size_t slot) {
        list[kept] = list[i];
        kept += slot == ZrPointerSet::kNoSlot;
    });
    list.setLogicalLength(kept);
}

// The same with the deleted list itself, which no lookup table was built for: it
// is sorted in place and searched, so that a long list costs n log n, not n².
void dropEntries(ZrArray<ZrParameter*>& list, ZrArray<ZrParameter*>& gone) {
    const std::less<const ZrParameter*> before;
    std::sort(gone.begin(), gone.end(), before);
    int kept = 0;
    for (int i = 0; i < list.length(); ++i)
        if (!std::binary_search(gone.begin(), gone.end(), list[i], before))
            list[kept++] = list[i];
    list.setLogicalLength(kept);
}

// Takes the entries of deleted parameters off a collection's list once the
// deletion hook is done, also when it throws. What it needs is allocated before
// the hook runs: the lookup table, unless the given list is the whole list or the
// manager offered what it knows of the share. The lookup may hold more than is
// deleted in the end: what it holds beyond that is unlisted already.
class DeletedEntries {
public:
    // `deleted` is the deletion's own copy: once the hook is done, drop() may reorder it.
    DeletedEntries(ZrArray<ZrParameter*>& list, ZrArray<ZrParameter*>& deleted,
                   const ZrShareLookup* offered)
        : mList(list), mDeleted(deleted), mpOffered(offered) {
        if (!offered && !sameEntries(list, deleted))
            mLookup.emplace(deleted);
    }

    void drop() noexcept {
        if (sameEntries(mList, mDeleted))
            mList.removeAll();
        else if (mpOffered)
            mpOffered->dropFrom(mList);
        else if (mLookup)
            dropEntries(mList, *mLookup);
        else // the list changed meanwhile: rare, and without allocation
            dropEntries(mList, mDeleted);
    }

private:
    ZrArray<ZrParameter*>& mList;
    ZrArray<ZrParameter*>& mDeleted;
    const ZrShareLookup* mpOffered;
    std::optional<ZrPointerSet> mLookup;
};

// Keeps of `given` only the entries that `list` holds.
void keepListed(ZrArray<ZrParameter*>& given, const ZrArray<ZrParameter*>& list) {
    const ZrPointerSet listed(list);
    int kept = 0;
    listed.lookUpEach(given, [&](int i, std::size_t slot) {
        given[kept] = given[i];
        kept += slot != ZrPointerSet::kNoSlot;
    });
    given.setLogicalLength(kept);
}

// A reactor threw and stopped the deletion after `heard` reactors from the front
// heard of it, the thrower not counted. When the manager's observer was one of
// them, it took the rows away: it puts back those of the parameters still listed.
void keepRowsOfAStoppedDeletion(const ZrArray<ZrParameterCollectionReactor*>& reactors, int heard,
                                ZrArray<ZrParameter*>& given, const ZrArray<ZrParameter*>& list) {
    for (int i = 0; i < heard && i < reactors.length(); ++i)
        if (auto* observer = dynamic_cast<ZrParameterCollectionObserver*>(reactors[i])) {
            keepListed(given, list);
            observer->parametersKept(given);
            return;
        }
}

// Whether one of `collections` lists `parameter`.
bool listedBy(const ZrArray<ZrParameterCollection*>& collections, ZrParameter* parameter) {
    for (const ZrParameterCollection* collection : collections)
        if (collection->getParameters().contains(parameter))
            return true;
    return false;
}

// A reactor threw and stopped the addition of `parameter`, which is listed no more
// and by no registered collection. The manager's observer showed it when it heard
// of the addition, or when a reactor registered the collection meanwhile: then
// the parameter carries the observer's parameter observer, and the observer takes
// the row back.
void dropRowOfAStoppedAddition(const ZrArray<ZrParameterCollectionReactor*>& reactors,
                               ZrParameter* parameter) {
    for (ZrParameterCollectionReactor* reactor : reactors)
        if (auto* observer = dynamic_cast<ZrParameterCollectionObserver*>(reactor)) {
            if (parameter->reactors().contains(observer->parameterObserver()))
                observer->parameterNotAdded(parameter);
            return;
        }
}

// One deletion in progress on this thread. It learns whether its own collection's
// hook ran while its reactors were told; another collection's hook says nothing
// about this collection's list.
class Deletion {
public:
    explicit Deletion(const ZrParameterCollection* collection)
        : mpCollection(collection), mpOuter(tInnermost) {
        tInnermost = this;
    }
    ~Deletion() { tInnermost = mpOuter; }
    Deletion(const Deletion&) = delete;
    Deletion& operator=(const Deletion&) = delete;

    // The hook of `collection` runs: every deletion of it in progress learns so.
    static void hookRuns(const ZrParameterCollection* collection) {
        for (Deletion* deletion = tInnermost; deletion; deletion = deletion->mpOuter)
            if (deletion->mpCollection == collection)
                deletion->mHookRan = true;
    }
    bool hookRan() const { return mHookRan; }

private:
    static thread_local Deletion* tInnermost;
    const ZrParameterCollection* mpCollection;
    Deletion* mpOuter;
    bool mHookRan = false;
};

thread_local Deletion* Deletion::tInnermost = nullptr;

} // namespace

ZrParameterCollectionReactor::~ZrParameterCollectionReactor() = default;

void ZrParameterCollectionReactor::parameterAdded(ZrParameter*) {}

void ZrParameterCollectionReactor::parametersToBeDeleted(const ZrArray<ZrParameter*>&) {}

ZrParameterPropertyEnabler::~ZrParameterPropertyEnabler() = default;

ZrParameterCollection::ZrParameterCollection(const wchar_t* name) : mCollectionName(name) {}

ZrParameterCollection::ZrParameterCollection(const ZrParameterCollection& other) = default;

// A reactor may assign to the collection while its lists are walked: the walks
// are told first, so that they re-read the lists even when a copy throws.
ZrParameterCollection& ZrParameterCollection::operator=(const ZrParameterCollection& other) {
    ZrReactorList::changed(&mReactors);
    ZrReactorList::changed(&mPropertyEnablers);
    mParameters = other.mParameters;
    mCollectionName = other.mCollectionName;
    mReactors = other.mReactors;
    mPropertyEnablers = other.mPropertyEnablers;
    return *this;
}

// A collection that its owner forgot to unregister leaves no pointer to itself in
// the manager. Nothing of the derived object may be called any more, and its
// parameters may be gone: the palette hears only their addresses, the manager's
// reactors only the collection's.
ZrParameterCollection::~ZrParameterCollection() {
    ZrReactorList::ownerGone(&mReactors);
    ZrReactorList::ownerGone(&mPropertyEnablers);
    ZrParameterManager* manager = ZrParameterManager::mpParamManager;
    if (!manager)
        return;
    if (manager->mpActiveCollection == this)
        manager->mpActiveCollection = nullptr;
    ZrArray<ZrParameterCollection*>& registered = manager->mCollections;
    bool listed = false;
    for (int i = registered.length() - 1; i >= 0; --i)
        if (registered[i] == this) {
            registered.removeAt(i);
            ZrReactorList::removedAt(&registered, i);
            listed = true;
        }
    if (!listed)
        return;
    try {
        ZrApParameterManagerESW::instance()->deleteParameterDataInUI(mParameters);
    } catch (...) { // a destructor lets nothing out
    }
    if (ZrParameterManager::mpParamManager != manager) // the palette destroyed it
        return;
    try {
        ZrReactorList::tellAll(manager->mReactors, [&](ZrParameterManagerReactor& reactor) {
            reactor.registeredCollectionDestroyed(this);
        });
    } catch (...) {
    }
}

Zrk::ErrorStatus ZrParameterCollection::checkParametersForDeletion(ZrArray<ZrParameter*>&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus
ZrParameterCollection::getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>&) const {
    return Zrk::statusNotImplemented;
}

ZrParameter* ZrParameterCollection::findParameter(const ZrString& name) const {
    for (ZrParameter* parameter : mParameters)
        if (parameter && parameter->getName().compare(name) == 0)
            return parameter;
    return nullptr;
}

Zrk::ErrorStatus ZrParameterCollection::addParameter(ZrParameter* parameter) {
    if (!parameter)
        return Zrk::statusNullItem;
    mParameters.append(parameter);
    // A reactor that throws undoes the addition (unless it destroyed the collection);
    // those told before it were told of a parameter that is not listed after all.
    int told = 0;
    ZrScopeGuard unlist([&] {
        if (told < 0)
            return;
        for (int i = mParameters.length() - 1; i >= 0; --i)
            if (mParameters[i] == parameter) {
                mParameters.removeAt(i);
                break;
            }
        const ZrParameterManager* manager = ZrParameterManager::mpParamManager;
        if (!mParameters.contains(parameter) &&
            !(manager && listedBy(manager->getCollections(), parameter)))
            dropRowOfAStoppedAddition(mReactors, parameter);
    });
    ZrReactorList::tellEach(
        mReactors,
        [&](ZrParameterCollectionReactor& reactor) { reactor.parameterAdded(parameter); }, &told);
    unlist.dismiss();
    return Zrk::statusOk;
}

void ZrParameterCollection::deleteParameters(const ZrArray<ZrParameter*>& parameters) {
    const ZrShareLookup* offered = ZrShareLookup::take(this, &parameters);
    if (parameters.isEmpty())
        return;
    // The argument may be this collection's own list, or another that a reactor
    // changes: what was given when the call began is what is deleted.
    ZrArray<ZrParameter*> given(parameters);
    ZrApParameterManagerESW* palette = ZrApParameterManagerESW::instance();
    palette->cancelCurrentEdit();
    // Decided once, so that the palette's update lock is always released.
    const bool lockPalette = given.length() > 1;
    if (lockPalette)
        palette->setESWLockUpdate(true);
    ZrScopeGuard unlock([&] {
        if (lockPalette)
            palette->setESWLockUpdate(false);
    });
    // Allocated before the reactors take the palette's rows away, so that no
    // allocation fails between their walk and the hook.
    DeletedEntries entries(mParameters, given, offered);
    Deletion deletion(this);
    int told = 0; // -1 once a reactor destroyed the collection
    ZrScopeGuard keepRows([&] {
        if (told > 0)
            keepRowsOfAStoppedDeletion(mReactors, told - 1, given, mParameters);
    });
    if (!ZrReactorList::tellEach(
            mReactors,
            [&](ZrParameterCollectionReactor& reactor) { reactor.parametersToBeDeleted(given); },
            &told)) {
        keepRows.dismiss();
        unlock.release();
        return;
    }
    keepRows.dismiss();
    // A reactor that deleted some of them itself left them unlisted: they are
    // gone already and must not reach the hook twice.
    if (deletion.hookRan())
        keepListed(given, mParameters);
    if (!given.isEmpty()) {
        ZrScopeGuard dropEntries([&] { entries.drop(); });
        Deletion::hookRuns(this);
        deleteParametersInternal(given);
        dropEntries.release();
    }
    unlock.release();
}

Zrk::ErrorStatus ZrParameterCollection::addReactor(ZrParameterCollectionReactor* reactor) {
    if (!reactor)
        return Zrk::statusNullArgument;
    ZrReactorList::append(mReactors, reactor); // the one list that takes a reactor twice
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameterCollection::removeReactor(ZrParameterCollectionReactor* reactor) {
    return ZrReactorList::removeListed(mReactors, reactor, Zrk::statusInvalidInput);
}

Zrk::ErrorStatus ZrParameterCollection::addPropertyEnabler(ZrParameterPropertyEnabler* enabler) {
    return ZrReactorList::addUnique(mPropertyEnablers, enabler);
}

Zrk::ErrorStatus ZrParameterCollection::removePropertyEnabler(ZrParameterPropertyEnabler* enabler) {
    return ZrReactorList::removeListed(mPropertyEnablers, enabler, Zrk::statusInvalidInput);
}

Zrk::ErrorStatus
ZrParameterCollection::getSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) const {
    const Zrk::ErrorStatus status = getSupportedPropertiesInternal(properties);
    if (status != Zrk::statusOk)
        return status;
    ZrReactorList::tellEach(mPropertyEnablers, [&](ZrParameterPropertyEnabler& enabler) {
        enabler.addSupportedProperties(properties);
    });
    return Zrk::statusOk;
}
