// CollectionWatcher.h - hears of additions to and deletions from one collection.
//
// The palette's table follows the shown collection itself, so that its rows
// follow additions made while the palette is hidden and deletions that the
// bridge does not forward. The watcher is that collection's reactor and hands
// what it hears to the two functions it was given.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <functional>

class CollectionWatcher : private ZrParameterCollectionReactor {
public:
    using Added = std::function<void(ZrParameter*)>;
    using ToBeDeleted = std::function<void(const ZrArray<ZrParameter*>&)>;

    CollectionWatcher(Added added, ToBeDeleted toBeDeleted);
    ~CollectionWatcher() override;
    CollectionWatcher(const CollectionWatcher&) = delete;
    CollectionWatcher& operator=(const CollectionWatcher&) = delete;

    // Watches `collection` (null: none) instead of the one watched so far.
    void watch(ZrParameterCollection* collection);
    ZrParameterCollection* collection() const { return mpCollection; }

private:
    void parameterAdded(ZrParameter* parameter) override;
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override;

    Added mAdded;
    ToBeDeleted mToBeDeleted;
    ZrParameterCollection* mpCollection = nullptr;
};
