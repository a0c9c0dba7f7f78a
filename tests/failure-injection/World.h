// World.h - a small framework session whose plug-in code throws on demand.
//
// Two registered collections (A active, B) and one unregistered (C), each with
// parameters that carry a protocol checker and a throwing reactor; a group
// collection; a manager reactor; a palette host that keeps its rows and lock
// depths. Every callback of these doubles is a throw point. check() reads the
// framework's state through the public interface and names what is broken.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FaultInjection {

// A palette host that refuses (throws) before it changes anything.
class ThrowingPalette : public ZrTest::RecordingPaletteHost {
public:
    void initialize(ZrParameterManager* manager) override;
    void cancelCurrentEdit() override;
    void setESWLockUpdate(bool lock) override;
    void setFilterLock(bool lock) override;
    Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) override;
    void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) override;
    Zrk::ErrorStatus updateParameterDataInUI(const ZrParameter* parameter) override;
    void activeCollectionChanged(ZrParameterCollection* collection) override;
    void repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) override;
    void showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                             const ZrString& detail) override;

    std::set<const ZrParameter*> rows;
    bool refusedRemoval = false; // deleteParameterDataInUI threw
    int updateLocks = 0;
    int filterLocks = 0;
};

class ThrowingParameter : public ZrTest::TestParameter {
public:
    ThrowingParameter(const wchar_t* name, ZrParameterCollection* owner);
    using ZrParameter::addToGroup;
    using ZrParameter::removeFromGroup;
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& message) override;
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression, ZrString& message) override;

    ZrParameterProtocolChecker checker;

protected:
    Zrk::ErrorStatus setNameInternal(const ZrString& name) override;
    Zrk::ErrorStatus addToGroup(const short& index, ZrString& message) override;
    Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& message) override;
};

class ThrowingProperty : public ZrTest::TestProperty {
public:
    using ZrTest::TestProperty::TestProperty;
    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
};

// Told of everything; throws at every notification.
class ThrowingReactor : public ZrParameterReactor,
                        public ZrParameterCollectionReactor,
                        public ZrParameterManagerReactor {
public:
    void nameToBeChanged(ZrParameter*, const ZrString&) override;
    void nameChanged(ZrParameter*, const ZrString&) override;
    void expressionToBeChanged(ZrParameter*, const ZrString&) override;
    void propertyToBeChanged(ZrParameter*, const ZrParameterProperty*) override;
    void changeFailed(Zrk::ErrorStatus, const ZrString&, const ZrString&) override;
    void groupsChanged(ZrParameter*, const ZrArray<short>&) override;
    void parameterAdded(ZrParameter*) override;
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override;
    void collectionToBeRegistered(ZrParameterCollection*) override;
    void activeCollectionSwitched(ZrParameterCollection*) override;
    void groupCollectionToBeRegistered(ZrParameterGroupCollection*) override;
};

// Owns its parameters; its deletion hook frees them between two throw points.
class ThrowingCollection : public ZrParameterCollection {
public:
    ThrowingCollection(const wchar_t* name, ThrowingReactor& reactor);
    ThrowingParameter* parameter(int index) const { return mOwned[index].get(); }
    bool owns(const ZrParameter* parameter) const;

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

private:
    std::vector<std::unique_ptr<ThrowingParameter>> mOwned;
};

class ThrowingGroups : public ZrParameterGroupCollection {
public:
    Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const override;
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                  const ZrString& newName) override;
    using ZrParameterGroupCollection::setParameterGroupsInternal;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }
    // What is broken, one line each; empty when the state is consistent.
    std::vector<std::string> check();

    ThrowingPalette palette;
    ZrTest::ScopedPaletteHost installed{palette};
    ThrowingReactor reactor;
    ThrowingCollection a{L"A", reactor};
    ThrowingCollection b{L"B", reactor};
    ThrowingCollection c{L"C", reactor};
    ThrowingGroups groups;
    CImageList images;
};

} // namespace FaultInjection
