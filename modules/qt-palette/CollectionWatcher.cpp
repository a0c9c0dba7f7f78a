// CollectionWatcher.cpp - hears of additions to and deletions from one collection.
#include "CollectionWatcher.h"

#include <utility>

// Joins one collection at a time as its reactor and hands each addition or coming deletion
// straight to the matching function given at construction.
CollectionWatcher::CollectionWatcher(Added added, ToBeDeleted toBeDeleted)
    : mAdded(std::move(added)), mToBeDeleted(std::move(toBeDeleted)) {}

CollectionWatcher::~CollectionWatcher() {
    // Leaves the collection, so that it never calls a destroyed reactor.
    watch(nullptr);
}

void CollectionWatcher::watch(ZrParameterCollection* collection) {
    if (collection == mpCollection)
        return;
    // The old collection is left first, so two are never heard at once.
    if (mpCollection)
        mpCollection->removeReactor(this);
    mpCollection = collection;
    if (mpCollection)
        mpCollection->addReactor(this);
}

void CollectionWatcher::parameterAdded(ZrParameter* parameter) {
    mAdded(parameter);
}

void CollectionWatcher::parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) {
    mToBeDeleted(parameters);
}
