// SampleGroupCollection.cpp - the sample plug-in's group collection.
#include "SampleGroupCollection.h"

namespace Sample {

// Maps group names to short indexes, which parameters use to record their membership. Adding takes
// the next number from a counter, renaming moves the number to the new name, and deleting is
// refused while a parameter still carries it. The name "All" is refused for both new and renamed
// groups.
Zrk::ErrorStatus UserGroupCollection::getGroupNameIndex(const ZrString& name, short& index) const {
    auto it = mIndexes.find(name.kwszPtr());
    if (it == mIndexes.end())
        return Zrk::statusInvalidInput;
    index = it->second;
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::addParameterGroupInternal(const ZrString& name) {
    if (name.compare(L"All") == 0)
        return Zrk::statusNotApplicable;
    // The counter only goes up: if it stands at 4, the group gets 4, and deleting and adding it
    // again gives 5.
    mIndexes[name.kwszPtr()] = mNextIndex++;
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::deleteParameterGroupInternal(const ZrString& name) {
    short index = -1;
    // A name that is not in the map counts as deleted already.
    if (getGroupNameIndex(name, index) != Zrk::statusOk)
        return Zrk::statusOk;
    ZrArray<ZrParameter*> parameters;
    ZrParameterManager::getInstance().getParameters(parameters);
    ZrArray<short> groups;
    for (const ZrParameter* parameter : parameters)
        if (parameter->getGroupNameIndexes(groups) == Zrk::statusOk && groups.contains(index))
            return Zrk::statusNotApplicable;
    mIndexes.erase(name.kwszPtr());
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::renameParameterGroupInternal(const ZrString& oldName,
                                                                   const ZrString& newName) {
    if (newName.compare(L"All") == 0)
        return Zrk::statusNotApplicable;
    auto it = mIndexes.find(oldName.kwszPtr());
    // The index is read before the erase below invalidates the iterator. Keeping it preserves
    // memberships; an unknown old name gets a new index.
    const short index = it == mIndexes.end() ? mNextIndex++ : it->second;
    if (it != mIndexes.end())
        mIndexes.erase(it);
    mIndexes[newName.kwszPtr()] = index;
    return Zrk::statusOk;
}

} // namespace Sample
