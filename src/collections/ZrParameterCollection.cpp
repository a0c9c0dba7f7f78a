// ZrParameterCollection.cpp - the abstract parameter collection, its reactors and enablers.
#include <zrparameter/collections/ZrParameterCollection.h>

#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include "collections/ZrPointerSet.h"
#include "model/ZrReactorList.h"

namespace {

bool sameEntries(const ZrArray<ZrParameter*>& a, const ZrArray<ZrParameter*>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Drops from `list` every entry of a pointer in `dropped`, however often it is
// listed, so that no entry of a deleted parameter stays; every other entry keeps
// its place in order. One pass over each list.
void dropEntries(ZrArray<ZrParameter*>& list, const ZrArray<ZrParameter*>& dropped) {
    const ZrPointerSet gone(dropped);
    const int length = list.length();
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (i + ZrPointerSet::kLookAhead < length)
            gone.prefetchSlot(list[i + ZrPointerSet::kLookAhead]);
        ZrParameter* entry = list[i];
        if (!gone.contains(entry))
            list[kept++] = entry;
    }
    list.setLogicalLength(kept);
}

// Keeps of `given` only the entries that `list` holds.
void keepListed(ZrArray<ZrParameter*>& given, const ZrArray<ZrParameter*>& list) {
    const ZrPointerSet listed(list);
    int kept = 0;
    for (int i = 0; i < given.length(); ++i)
        if (listed.contains(given[i]))
            given[kept++] = given[i];
    given.setLogicalLength(kept);
}

// Deletion hooks run so far on this thread, so that a deletion can tell whether
// one ran while its reactors were told.
thread_local unsigned tHooksRun = 0;

} // namespace

ZrParameterCollectionReactor::~ZrParameterCollectionReactor() = default;

void ZrParameterCollectionReactor::parameterAdded(ZrParameter*) {}

void ZrParameterCollectionReactor::parametersToBeDeleted(const ZrArray<ZrParameter*>&) {}

ZrParameterPropertyEnabler::~ZrParameterPropertyEnabler() = default;

ZrParameterCollection::ZrParameterCollection(const wchar_t* name) : mCollectionName(name) {}

ZrParameterCollection::ZrParameterCollection(const ZrParameterCollection& other) = default;

ZrParameterCollection&
ZrParameterCollection::operator=(const ZrParameterCollection& other) = default;

ZrParameterCollection::~ZrParameterCollection() {
    ZrReactorList::ownerGone(&mReactors);
    ZrReactorList::ownerGone(&mPropertyEnablers);
}

Zrk::ErrorStatus ZrParameterCollection::checkParametersForDeletion(ZrArray<ZrParameter*>&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus
ZrParameterCollection::getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>&) const {
    return Zrk::statusNotImplemented;
}

Zrk::ErrorStatus ZrParameterCollection::addParameter(ZrParameter* parameter) {
    if (!parameter)
        return Zrk::statusNullItem;
    mParameters.append(parameter);
    ZrReactorList::tellEach(mReactors, [&](ZrParameterCollectionReactor& reactor) {
        reactor.parameterAdded(parameter);
    });
    return Zrk::statusOk;
}

void ZrParameterCollection::deleteParameters(const ZrArray<ZrParameter*>& parameters) {
    if (parameters.isEmpty())
        return;
    // The argument may be this collection's own list, or another that a reactor
    // changes: what was given when the call began is what is deleted.
    ZrArray<ZrParameter*> given(parameters);
    // Decided once, so that the palette's update lock is always released.
    const bool lockPalette = given.length() > 1;
    ZrApParameterManagerESW* palette = ZrApParameterManagerESW::instance();
    palette->cancelCurrentEdit();
    if (lockPalette)
        palette->setESWLockUpdate(true);
    const unsigned hooksBefore = tHooksRun;
    const bool alive =
        ZrReactorList::tellEach(mReactors, [&](ZrParameterCollectionReactor& reactor) {
            reactor.parametersToBeDeleted(given);
        });
    if (alive) {
        // A reactor that deleted some of them itself left them unlisted: they are
        // gone already and must not reach the hook twice.
        if (tHooksRun != hooksBefore)
            keepListed(given, mParameters);
        ++tHooksRun;
        if (!given.isEmpty())
            deleteParametersInternal(given);
    }
    if (lockPalette)
        palette->setESWLockUpdate(false);
    if (!alive)
        return;
    if (sameEntries(mParameters, given))
        mParameters.removeAll();
    else
        dropEntries(mParameters, given);
}

Zrk::ErrorStatus ZrParameterCollection::addReactor(ZrParameterCollectionReactor* reactor) {
    if (!reactor)
        return Zrk::statusNullArgument;
    mReactors.append(reactor); // the one list that takes a reactor twice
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
