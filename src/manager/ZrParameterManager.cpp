// ZrParameterManager.cpp - the process-wide hub of the parameters framework.
#include <zrparameter/manager/ZrParameterManager.h>

#include "collections/ZrBitWords.h"
#include "collections/ZrPointerSet.h"
#include "collections/ZrShareLookup.h"
#include "model/ZrReactorList.h"
#include "palette/ZrPaletteCall.h"
#include "platform/ZrScopeGuard.h"
#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/manager/ZrParameterObservers.h>
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>
#include <zrparameter/platform/ZrAssocErrorUtil.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

ZrParameterManager* ZrParameterManager::mpParamManager = nullptr;

namespace {

using Palette = IZrApParameterManagerESWHost;

// The one collection observer of the process, shared by every manager in turn
// and never freed. Parameters keep its embedded parameter observer after their
// collection is unregistered, and nothing tells when such a parameter is
// destroyed, so the observer must outlive every parameter that may list it.
ZrParameterCollectionObserver* sharedCollectionObserver() {
    static auto* observer = new ZrParameterCollectionObserver();
    return observer;
}

// False when a reactor destroyed the manager meanwhile; the caller then returns
// without touching it.
template <typename Argument>
bool tell(const ZrArray<ZrParameterManagerReactor*>& reactors,
          void (ZrParameterManagerReactor::*operation)(Argument*), Argument* argument) {
    return ZrReactorList::tellEach(
        reactors, [&](ZrParameterManagerReactor& reactor) { (reactor.*operation)(argument); });
}

// What an operation answers when a reactor destroyed the manager before it was done.
constexpr Zrk::ErrorStatus kManagerGone = Zrk::statusInvalidInput;
// What it answers when a reactor destroyed the collection it was told of.
constexpr Zrk::ErrorStatus kCollectionGone = Zrk::statusInvalidInput;

// Learns whether `collection` is destroyed while the manager's reactors hear of it:
// its destructor ends the walks of its reactor list, and this record is one.
class CollectionWatch {
public:
    explicit CollectionWatch(const ZrParameterCollection* collection)
        : mWalk(&collection->reactors()) {}
    bool gone() const { return mWalk.ownerIsGone(); }

private:
    ZrReactorList::Walk mWalk;
};

// Palette hosts may answer these two values in place of a filter object.
bool isReservedFilterValue(const ZrParameterFilter* filter) {
    const auto value = reinterpret_cast<std::uintptr_t>(filter);
    return value == 1 || value == 2;
}

// The pointers given to one deletion: a table of them and the slot of each
// entry. A collection's share comes from one pass over its own list, marking the
// slots it lists, and a pass over the entries' slots that reads only the marks;
// no table is built over a whole list, and a collection that lists none of the
// pointers costs no pass over them. What the pass learnt stays until the next
// share, for the collection's deletion (lookup()).
class GivenPointers {
public:
    explicit GivenPointers(const ZrArray<ZrParameter*>& given)
        : mGiven(given), mSlotOfEntry(reserved(given.length())), mPointers(given, &mSlotOfEntry),
          mMarks(ZrBitWords::wordsFor(mPointers.slotCount()), 0),
          mLookup(mPointers, mMarks, mSeen, mHeldAt) {}

    // The given entries that `own` lists, in the given order with repeats kept.
    ZrArray<ZrParameter*> shareOf(const ZrArray<ZrParameter*>& own) {
        // A share that held nothing set no mark: the collections that list none of
        // the pointers cost no pass over the marks.
        if (mMarksSet)
            std::fill(mMarks.begin(), mMarks.end(), 0);
        mHeldAt.assign(ZrBitWords::wordsFor(static_cast<std::size_t>(own.length())), 0);
        bool any = false;
        mPointers.lookUpEach(own, [&](int i, std::size_t slot) {
            const bool held = slot != ZrPointerSet::kNoSlot; // no branch: it follows no pattern
            ZrBitWords::setIf(mMarks, held ? slot : 0, held);
            ZrBitWords::setIf(mHeldAt, static_cast<std::size_t>(i), held);
            any = any || held;
        });
        mMarksSet = any;
        ZrArray<ZrParameter*> share;
        if (!any)
            return share;
        mSeen = own;
        // Each entry is written and kept or not by its mark, without a branch on
        // the mark, which follows no pattern; room for a run is made before it.
        const int count = mGiven.length();
        int kept = 0;
        for (int start = 0; start < count; start += kRun) {
            const int end = std::min(start + kRun, count);
            share.setLogicalLength(kept + end - start);
            ZrParameter** entries = share.begin();
            for (int i = start; i < end; ++i) {
                entries[kept] = mGiven[i];
                kept += ZrBitWords::test(mMarks, mSlotOfEntry[static_cast<std::size_t>(i)]);
            }
        }
        share.setLogicalLength(kept);
        return share;
    }

    // The last share as the collection's deletion may use it, while that share is
    // as shareOf() gave it.
    const ZrShareLookup& lookup() const { return mLookup; }

private:
    static constexpr int kRun = 256;

    static std::vector<std::size_t> reserved(int length) {
        std::vector<std::size_t> slots;
        slots.reserve(static_cast<std::size_t>(length));
        return slots;
    }

    const ZrArray<ZrParameter*>& mGiven;
    std::vector<std::size_t> mSlotOfEntry; // slotCount() for a null entry, never marked
    const ZrPointerSet mPointers;
    ZrBitWords::Words mMarks;    // one bit per slot, and one for null entries
    bool mMarksSet = false;      // whether the last share set any of them
    ZrArray<ZrParameter*> mSeen; // the list of the last share
    ZrBitWords::Words mHeldAt;   // one bit per entry of that list
    const ZrShareLookup mLookup;
};

// Takes back a registration that an exception cut short: the entry, the
// collection observer, and the parameter observers and palette rows of a
// collection that is not registered otherwise. Runs during unwinding, under the
// caller's guard, which drops its own failures.
void undoRegistration(ZrArray<ZrParameterCollection*>& collections,
                      ZrParameterCollectionObserver* observer, Palette* palette,
                      ZrParameterCollection* collection) {
    for (int i = collections.length() - 1; i >= 0; --i)
        if (collections[i] == collection) {
            collections.removeAt(i);
            ZrReactorList::removedAt(&collections, i);
            break;
        }
    collection->removeReactor(observer);
    if (collections.contains(collection))
        return;
    for (ZrParameter* parameter : collection->getParameters())
        parameter->removeReactor(observer->parameterObserver());
    ZrPaletteCall::call(
        palette, [&](Palette& host) { host.deleteParameterDataInUI(collection->getParameters()); },
        kNoPaletteAnswer);
}

} // namespace

ZrParameterManager::ZrParameterManager()
    : mpESWFrame(nullptr), mpActiveCollection(nullptr), mpActiveGroupCollection(nullptr),
      mpCollectionObserver(nullptr), mDocumentSwitched(false), mInitializing(false) {}

// The shared observer stays alive; it only leaves the collections that this
// manager still lists (once per registration), so that a later manager starts
// from clean reactor lists, and the palette drops their rows as at
// unregistration. Collections unregistered earlier are not touched: their owners
// may have destroyed them since. The palette lets go of the group collection as
// at its unregistration. A palette that throws loses its rows of that
// collection only; nothing leaves the destructor.
ZrParameterManager::~ZrParameterManager() {
    ZrReactorList::ownerGone(&mReactors);
    ZrReactorList::ownerGone(&mCollections);
    if (mpActiveGroupCollection) {
        try {
            ZrPaletteCall::call(
                mpESWFrame, [](Palette& palette) { palette.repopulateGroupDataInUI(nullptr); },
                kNoPaletteAnswer);
        } catch (...) { // a destructor reports nothing
        }
    }
    if (!mpCollectionObserver)
        return;
    for (ZrParameterCollection* collection : mCollections) {
        collection->removeReactor(mpCollectionObserver);
        try {
            ZrPaletteCall::call(
                mpESWFrame,
                [&](Palette& palette) {
                    palette.deleteParameterDataInUI(collection->getParameters());
                },
                kNoPaletteAnswer);
        } catch (...) { // a destructor reports nothing, and the other collections still go
        }
    }
}

ZrParameterManager& ZrParameterManager::getInstance() {
    if (!mpParamManager)
        mpParamManager = new ZrParameterManager();
    mpParamManager->init();
    return *mpParamManager;
}

// The pointer is cleared first, so that code the dying manager calls (the
// palette, the collections) cannot reach it through getInstance().
void ZrParameterManager::destroy() {
    delete std::exchange(mpParamManager, nullptr);
}

// A palette host that reaches the manager while the bridge initialises it finds
// the initialisation under way and gets no second one.
bool ZrParameterManager::init() {
    if (mpESWFrame || mInitializing)
        return true;
    mInitializing = true;
    ZrScopeGuard initialized([&] { mInitializing = false; }); // a throw leaves it retryable
    ZrApParameterManagerESW* bridge = ZrApParameterManagerESW::instance();
    bridge->initialize(this);
    mpESWFrame = bridge;
    initialized.release();
    return true;
}

Zrk::ErrorStatus ZrParameterManager::registerCollection(ZrParameterCollection* collection,
                                                        CImageList& imageList) {
    if (!collection)
        return Zrk::statusNullArgument;
    if (!mpCollectionObserver)
        mpCollectionObserver = sharedCollectionObserver();
    const CollectionWatch watch(collection);
    if (!tell(mReactors, &ZrParameterManagerReactor::collectionToBeRegistered, collection))
        return kManagerGone;
    if (watch.gone())
        return kCollectionGone;
    ZrReactorList::append(mCollections, collection);
    ZrScopeGuard undo(
        [&] { undoRegistration(mCollections, mpCollectionObserver, mpESWFrame, collection); });
    collection->addReactor(mpCollectionObserver);
    fillPalette(collection, imageList);
    undo.dismiss();
    tell(mReactors, &ZrParameterManagerReactor::collectionRegistered, collection);
    return Zrk::statusOk;
}

// Every parameter gets the parameter observer, bridge or not; the palette hears
// of them in one bulk fill under the filter lock.
void ZrParameterManager::fillPalette(ZrParameterCollection* collection, CImageList& imageList) {
    ZrPaletteCall::call(
        mpESWFrame,
        [&](Palette& palette) { palette.SetImageListAndIndexPair(imageList, collection); },
        kNoPaletteAnswer);
    const ZrArray<ZrParameter*> parameters = collection->getParameters();
    ZrPaletteCall::call(
        mpESWFrame, [](Palette& palette) { palette.setFilterLock(true); }, kNoPaletteAnswer);
    ZrScopeGuard unlock([&] {
        ZrPaletteCall::call(
            mpESWFrame, [](Palette& palette) { palette.setFilterLock(false); }, kNoPaletteAnswer);
    });
    for (ZrParameter* parameter : parameters) {
        parameter->addReactor(mpCollectionObserver->parameterObserver());
        ZrPaletteCall::call(
            mpESWFrame, [&](Palette& palette) { palette.addParameterDataInUI(parameter, 0); },
            kNoPaletteAnswer);
    }
    unlock.release();
}

Zrk::ErrorStatus ZrParameterManager::unRegisterCollection(ZrParameterCollection* collection) {
    if (!collection)
        return Zrk::statusNullArgument;
    const CollectionWatch watch(collection);
    if (!tell(mReactors, &ZrParameterManagerReactor::collectionToBeUnregistered, collection))
        return kManagerGone;
    if (watch.gone()) // its destructor unregistered it
        return kCollectionGone;
    const bool listed = ZrReactorList::removeListed(mCollections, collection) == Zrk::statusOk;
    collection->removeReactor(mpCollectionObserver);
    ZrPaletteCall::call(
        mpESWFrame,
        [&](Palette& palette) { palette.deleteParameterDataInUI(collection->getParameters()); },
        kNoPaletteAnswer);
    if (mpActiveCollection == collection)
        mpActiveCollection = nullptr;
    tell(mReactors, &ZrParameterManagerReactor::collectionUnregistered, collection);
    return listed ? Zrk::statusOk : Zrk::statusInvalidInput;
}

Zrk::ErrorStatus ZrParameterManager::setActiveCollection(ZrParameterCollection* collection) {
    if (!collection)
        return Zrk::statusNullArgument;
    const CollectionWatch watch(collection);
    if (!tell(mReactors, &ZrParameterManagerReactor::activeCollectionToBeSwitched, collection))
        return kManagerGone;
    if (watch.gone())
        return kCollectionGone;
    ZrParameterCollection* const previous = std::exchange(mpActiveCollection, collection);
    ZrScopeGuard undo([&] { // the palette that threw shows the previous one again
        mpActiveCollection = previous;
        ZrPaletteCall::call(
            mpESWFrame, [&](Palette& palette) { palette.activeCollectionChanged(previous); },
            kNoPaletteAnswer);
    });
    ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { palette.activeCollectionChanged(collection); },
        kNoPaletteAnswer);
    undo.dismiss();
    tell(mReactors, &ZrParameterManagerReactor::activeCollectionSwitched, collection);
    return Zrk::statusOk;
}

const ZrParameterCollection* ZrParameterManager::getActiveCollection() const {
    return mpActiveCollection;
}

const ZrArray<ZrParameterCollection*>& ZrParameterManager::getCollections() const {
    return mCollections;
}

Zrk::ErrorStatus
ZrParameterManager::registerParameterGroupCollection(ZrParameterGroupCollection* groupCollection) {
    if (!tell(mReactors, &ZrParameterManagerReactor::groupCollectionToBeRegistered,
              groupCollection))
        return kManagerGone;
    ZrParameterGroupCollection* const previous =
        std::exchange(mpActiveGroupCollection, groupCollection);
    const auto showGroups = [&](ZrParameterGroupCollection* shown) {
        ZrPaletteCall::call(
            mpESWFrame,
            [&](Palette& palette) {
                palette.repopulateGroupDataInUI(shown);
                palette.hideFilterTree(shown == nullptr);
            },
            kNoPaletteAnswer);
    };
    ZrScopeGuard undo([&] {
        mpActiveGroupCollection = previous;
        showGroups(previous);
    });
    showGroups(groupCollection);
    undo.dismiss();
    tell(mReactors, &ZrParameterManagerReactor::groupCollectionRegistered, groupCollection);
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameterManager::unregisterParameterGroupCollection(
    ZrParameterGroupCollection* groupCollection) {
    if (!tell(mReactors, &ZrParameterManagerReactor::groupCollectionToBeUnregistered,
              groupCollection))
        return kManagerGone;
    mpActiveGroupCollection = nullptr;
    if (!groupCollection)
        return Zrk::statusNullArgument;
    ZrPaletteCall::call(
        mpESWFrame,
        [](Palette& palette) {
            palette.resetSearchPattern();
            palette.hideFilterTree(true);
        },
        kNoPaletteAnswer);
    tell(mReactors, &ZrParameterManagerReactor::groupCollectionUnregistered, groupCollection);
    return Zrk::statusOk;
}

ZrParameterGroupCollection* ZrParameterManager::getActiveGroupCollection() {
    return mpActiveGroupCollection;
}

// The reserved values are recognised before any run-time type test, which would
// read through them.
short ZrParameterManager::getCurrentGroupIndex() const {
    ZrParameterFilter* filter = ZrPaletteCall::call(
        mpESWFrame, [](Palette& palette) { return palette.getCurrentFilter(); }, nullptr);
    if (!filter || isReservedFilterValue(filter))
        return -1;
    const auto* groupFilter = dynamic_cast<const ZrParameterGroupFilter*>(filter);
    return groupFilter ? groupFilter->getGroupIndex() : -1;
}

Zrk::ErrorStatus ZrParameterManager::createParameter(ZrParameter*& parameter) {
    if (!mpActiveCollection)
        return Zrk::statusNoActiveCollection;
    return mpActiveCollection->createParameterInternal(parameter);
}

Zrk::ErrorStatus ZrParameterManager::addParameter(ZrParameter*& parameter) {
    if (!mpActiveCollection)
        return Zrk::statusNoActiveCollection;
    return mpActiveCollection->addParameter(parameter);
}

// Each collection vets its share and deletes what it leaves in it; a veto stops
// only that collection. The host's error scope sees the last collection's answer.
// The collections are walked as reactors are, so that one unregistered meanwhile
// skips no other and a manager destroyed meanwhile ends the call.
void ZrParameterManager::deleteParameters(const ZrArray<ZrParameter*>& parameters) {
    if (parameters.isEmpty())
        return;
    const ZrArray<ZrParameter*> given(parameters); // may be a list that the deletion changes
    GivenPointers pointers(given);
    Zrk::ErrorStatus status = Zrk::statusOk;
    ZrAssocErrorUtil errorScope(&status, nullptr);
    ZrReactorList::tellEach(mCollections, [&](ZrParameterCollection& collection) {
        ZrArray<ZrParameter*> share = pointers.shareOf(collection.getParameters());
        const ZrArray<ZrParameter*> gathered(share);
        status = collection.checkParametersForDeletion(share);
        if (status != Zrk::statusOk)
            return;
        // The vetting may have changed the share; then the collection looks it up itself.
        std::optional<ZrShareLookup::Offer> offer;
        if (std::equal(share.begin(), share.end(), gathered.begin(), gathered.end()))
            offer.emplace(collection, share, pointers.lookup());
        collection.deleteParameters(share);
    });
}

void ZrParameterManager::getParameters(ZrArray<ZrParameter*>& parameters) const {
    parameters.removeAll();
    for (const ZrParameterCollection* collection : mCollections)
        for (ZrParameter* parameter : collection->getParameters())
            parameters.append(parameter);
}

bool ZrParameterManager::ShowESW(bool show, bool activate) {
    return ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { return palette.show(show, activate); }, false);
}

bool ZrParameterManager::RestoreESW(bool restore) {
    return ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { return palette.restore(restore); }, false);
}

bool ZrParameterManager::IsESWVisible() {
    return ZrPaletteCall::call(
        mpESWFrame, [](Palette& palette) { return palette.IsVisible(); }, false);
}

void ZrParameterManager::refreshESW(bool force) {
    ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { palette.refresh(force); }, kNoPaletteAnswer);
}

void ZrParameterManager::setESWUpdateLock(bool lock) {
    ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { palette.setESWLockUpdate(lock); }, kNoPaletteAnswer);
}

Zrk::ErrorStatus ZrParameterManager::setPredefinedExpressions(ZrArray<ZrString> expressions) {
    return ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { return palette.setPredefinedExpressions(expressions); },
        Zrk::statusNullArgument);
}

void ZrParameterManager::getPredefinedExpressions(ZrArray<ZrString>& expressions) const {
    ZrPaletteCall::call(
        mpESWFrame, [&](Palette& palette) { palette.getPredefinedExpressions(expressions); },
        kNoPaletteAnswer);
}

IZrApParameterManagerESWHost* ZrParameterManager::GetESWFrame() {
    return mpESWFrame;
}

void ZrParameterManager::setDocumentSwitch(bool switched) {
    mDocumentSwitched = switched;
}

bool ZrParameterManager::IsDocumentSwitched() {
    return mDocumentSwitched;
}

Zrk::ErrorStatus ZrParameterManager::addReactor(ZrParameterManagerReactor* reactor) {
    return ZrReactorList::addUnique(mReactors, reactor);
}

Zrk::ErrorStatus ZrParameterManager::removeReactor(ZrParameterManagerReactor* reactor) {
    return ZrReactorList::removeListed(mReactors, reactor);
}
