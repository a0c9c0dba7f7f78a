// ZrParameterCollection.cpp - the abstract parameter collection, its reactors and enablers.
#include "collections/ZrParameterCollection.h"

#include "model/ZrReactorList.h"
#include "palette/ZrApParameterManagerESW.h"

#include <unordered_map>

namespace {

bool sameEntries(const ZrArray<ZrParameter*>& a, const ZrArray<ZrParameter*>& b) {
    if (a.length() != b.length())
        return false;
    for (int i = 0; i < a.length(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Drops from `list`, for each pointer given k times in `dropped`, its first k
// occurrences; every other entry keeps its place in order. One pass over each
// list. Pointer values only are compared: the objects may be gone already.
void dropEntries(ZrArray<ZrParameter*>& list, const ZrArray<ZrParameter*>& dropped) {
    std::unordered_map<const ZrParameter*, int> toDrop;
    toDrop.reserve(static_cast<std::size_t>(dropped.length()));
    for (const ZrParameter* parameter : dropped)
        ++toDrop[parameter];
    int kept = 0;
    for (int i = 0; i < list.length(); ++i) {
        const auto found = toDrop.find(list[i]);
        if (found != toDrop.end() && found->second > 0)
            --found->second;
        else
            list[kept++] = list[i];
    }
    list.setLogicalLength(kept);
}

} // namespace

ZrParameterCollectionReactor::~ZrParameterCollectionReactor() = default;

void ZrParameterCollectionReactor::parameterAdded(ZrParameter*) {}

void ZrParameterCollectionReactor::parametersToBeDeleted(const ZrArray<ZrParameter*>&) {}

ZrParameterPropertyEnabler::~ZrParameterPropertyEnabler() = default;

ZrParameterCollection::ZrParameterCollection(const wchar_t* name) : mCollectionName(name) {}

ZrParameterCollection::ZrParameterCollection(const ZrParameterCollection& other) = default;

ZrParameterCollection&
ZrParameterCollection::operator=(const ZrParameterCollection& other) = default;

ZrParameterCollection::~ZrParameterCollection() = default;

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
    // Decided once, so that the palette's update lock is always released.
    const bool lockPalette = parameters.length() > 1;
    ZrApParameterManagerESW* palette = ZrApParameterManagerESW::instance();
    palette->cancelCurrentEdit();
    if (lockPalette)
        palette->setESWLockUpdate(true);
    ZrReactorList::tellEach(mReactors, [&](ZrParameterCollectionReactor& reactor) {
        reactor.parametersToBeDeleted(parameters);
    });
    deleteParametersInternal(parameters);
    if (lockPalette)
        palette->setESWLockUpdate(false);
    if (sameEntries(mParameters, parameters))
        mParameters.removeAll();
    else
        dropEntries(mParameters, parameters);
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
