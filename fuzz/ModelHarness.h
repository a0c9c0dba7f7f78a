// ModelHarness.h - the world of the stateful model fuzz target.
//
// Parameters, collections and a group collection from the testing library,
// whose hooks answer (or throw) as the input tells them, reactors that act while
// they are told (add, remove or delete parameters, properties, reactors and
// registrations, destroy a collection or the manager, throw), and a recording
// palette host that keeps the rows it was sent.
// The World owns everything, resolves the input's small numbers to live
// objects, and checks the invariants of the whole model after every step.
#pragma once

#include <zrparameter/ZrParameters.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/TestGroupCollection.h>
#include <zrparameter/testing/VetoingParameter.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ZrFuzz {

class World;

// What plug-in code of the harness throws; the step that set it off catches it.
struct FuzzFault {};

// A parameter whose life the world follows. Its checker follows its changes;
// while `throwing` is set, its validation hooks throw.
class FuzzParameter : public ZrTest::VetoingParameter {
public:
    FuzzParameter(ZrParameterCollection* owner, World& world);
    ~FuzzParameter() override;

    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override;
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override;

    ZrParameterProtocolChecker checker;
    bool throwing = false;

private:
    World& mWorld;
};

// Makes FuzzParameters; what it owns it frees in the deletion hook and when it goes.
// While `throwAfterDeletion` is set, the deletion hook throws once it freed them.
class FuzzCollection : public ZrTest::OwningCollection {
public:
    FuzzCollection(const wchar_t* name, World& world)
        : ZrTest::OwningCollection(name), mWorld(world) {}

    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    bool throwAfterDeletion = false;

protected:
    ZrParameter* newParameter() override;

private:
    World& mWorld;
};

// Who is telling a reactor, and the reactor itself; what is unknown stays null.
struct Notifier {
    ZrParameter* parameter = nullptr;
    ZrParameterCollection* collection = nullptr;
    ZrParameterReactor* parameterReactor = nullptr;
    ZrParameterCollectionReactor* collectionReactor = nullptr;
    ZrParameterManagerReactor* managerReactor = nullptr;
};

// What a reactor does when it is told, and how often it still may.
struct Action {
    enum Kind : std::uint8_t {
        nothing,
        removeSelf,      // from the notifying object
        removeOther,     // another reactor of the pool, from the notifying object
        addOther,        // another reactor of the pool, to the notifying object
        deleteNotifier,  // the notifying parameter, through its collection
        deleteParameter, // another parameter, through its collection
        renameParameter, // another parameter
        addParameter,    // a new parameter into a collection
        deleteWholeList, // a collection's own list
        registerCollection,
        unregisterCollection,
        destroyManager,
        throwFault,
        removeProperty,    // of the notifying parameter, or another
        destroyCollection, // unregistered first, as its owner should
        abandonCollection, // destroyed while registered
        kindCount
    };
    Kind kind = nothing;
    int trigger = -1; // the notification it acts on; -1: every one
    int target = 0;
    int shots = 1;
};

class FuzzParameterReactor : public ZrParameterReactor {
public:
    FuzzParameterReactor(World& world, Action action) : mWorld(world), mAction(action) {}
    void nameToBeChanged(ZrParameter* parameter, const ZrString&) override { told(0, parameter); }
    void nameChanged(ZrParameter* parameter, const ZrString&) override { told(1, parameter); }
    void expressionToBeChanged(ZrParameter* parameter, const ZrString&) override {
        told(2, parameter);
    }
    void expressionChanged(ZrParameter* parameter, const ZrString&) override { told(3, parameter); }
    void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty*) override {
        told(4, parameter);
    }
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty*) override {
        told(5, parameter);
    }
    void parameterModified(ZrParameter* parameter) override { told(6, parameter); }
    void changeFailed(Zrk::ErrorStatus, const ZrString&, const ZrString&) override {
        told(7, nullptr);
    }
    void groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>&) override {
        told(8, parameter);
    }
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>&) override {
        told(9, parameter);
    }

private:
    void told(int notification, ZrParameter* parameter);
    World& mWorld;
    Action mAction;
};

class FuzzCollectionReactor : public ZrParameterCollectionReactor {
public:
    FuzzCollectionReactor(World& world, Action action) : mWorld(world), mAction(action) {}
    void parameterAdded(ZrParameter* parameter) override { told(0, parameter); }
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override {
        told(1, parameters.isEmpty() ? nullptr : parameters[0]);
    }

private:
    // The notifying collection is the owner of `parameter`, when that still lives.
    void told(int notification, ZrParameter* parameter);
    World& mWorld;
    Action mAction;
};

class FuzzManagerReactor : public ZrParameterManagerReactor {
public:
    FuzzManagerReactor(World& world, Action action) : mWorld(world), mAction(action) {}
    void collectionToBeRegistered(ZrParameterCollection*) override { told(0); }
    void collectionRegistered(ZrParameterCollection*) override { told(1); }
    void collectionToBeUnregistered(ZrParameterCollection*) override { told(2); }
    void collectionUnregistered(ZrParameterCollection*) override { told(3); }
    void activeCollectionToBeSwitched(ZrParameterCollection*) override { told(4); }
    void activeCollectionSwitched(ZrParameterCollection*) override { told(5); }
    void groupCollectionToBeRegistered(ZrParameterGroupCollection*) override { told(6); }
    void groupCollectionRegistered(ZrParameterGroupCollection*) override { told(7); }
    void groupCollectionToBeUnregistered(ZrParameterGroupCollection*) override { told(8); }
    void groupCollectionUnregistered(ZrParameterGroupCollection*) override { told(9); }

private:
    void told(int notification);
    World& mWorld;
    Action mAction;
};

// A visible palette whose list control exists: it hears of every addition and
// deletion, and keeps one row per parameter it was sent. Drawing reads every row.
class RecordingPalette : public IZrApParameterManagerESWHost {
public:
    explicit RecordingPalette(World& world) : mWorld(world) {}

    void initialize(ZrParameterManager*) override {}
    bool show(bool, bool) override { return true; }
    bool restore(bool) override { return true; }
    void cancelCurrentEdit() override {}
    void setESWLockUpdate(bool lock) override { mUpdateLocks += lock ? 1 : -1; }
    void SetImageListAndIndexPair(CImageList&, ZrParameterCollection*) override {}
    Zrk::ErrorStatus updateParameterDataInUI(const ZrParameter* parameter) override;
    Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) override;
    void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) override;
    void repopulateGroupDataInUI(ZrParameterGroupCollection*) override {}
    Zrk::ErrorStatus updateCurrentGroupDataInUI(const ZrParameter* parameter) override;
    void showErrorTaskDialog(Zrk::ErrorStatus, const ZrString&, const ZrString&) override {}
    void markInvalidCell() override {}
    bool isListControlDeleted() const override { return true; }
    void setFilterLock(bool lock) override { mFilterLocks += lock ? 1 : -1; }
    void refresh(bool) override { draw(); }
    bool IsVisible() const override { return true; }
    Zrk::ErrorStatus setPredefinedExpressions(const ZrArray<ZrString>&) override {
        return Zrk::statusOk;
    }
    void getPredefinedExpressions(ZrArray<ZrString>&) const override {}
    void activeCollectionChanged(ZrParameterCollection*) override {}
    void resetSearchPattern() override {}
    void hideFilterTree(bool) override {}
    ZrParameterFilter* getCurrentFilter() const override { return nullptr; }

    void draw() const;
    const std::set<const ZrParameter*>& rows() const { return mRows; }
    int updateLocks() const { return mUpdateLocks; }
    int filterLocks() const { return mFilterLocks; }

private:
    void readRow(const ZrParameter* parameter) const;
    World& mWorld;
    std::set<const ZrParameter*> mRows;
    int mUpdateLocks = 0;
    int mFilterLocks = 0;
};

class World {
public:
    static constexpr int kCollections = 3;
    static constexpr int kPoolSize = 8;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The objects an input's numbers name; null when there is none.
    FuzzCollection* collection(int slot);
    FuzzParameter* parameter(int index);
    FuzzParameterReactor* parameterReactor(int index);
    FuzzCollectionReactor* collectionReactor(int index);
    FuzzManagerReactor* managerReactor(int index);
    ZrParameterManager* manager() { return ZrParameterManager::mpParamManager; }
    ZrTest::TestGroupCollection& groups() { return mGroups; }
    std::vector<std::wstring>& expectedGroups() { return mExpectedGroups; }

    void createCollection(int slot);
    // Unregisters it as often as it is registered, then destroys it.
    void destroyCollection(int slot);
    // Destroys it however often it is registered: the framework unregisters it.
    void abandonCollection(int slot);
    void registerCollection(int slot);
    void unregisterCollection(int slot);
    void destroyManager();
    void addNewParameter(int slot);
    // Adds `parameter` to its owner, or through the manager to the active
    // collection. While the addition is being told, nothing deletes it: the
    // reactors after the one that would are still to hear of it.
    void addParameter(ZrParameter* parameter, bool throughManager);
    void deleteParameter(FuzzParameter* parameter);
    void deleteWholeList(int slot);

    // A new reactor in its pool; once the pool is full, the last one again.
    FuzzParameterReactor* addParameterReactor(const Action& action);
    FuzzCollectionReactor* addCollectionReactor(const Action& action);
    FuzzManagerReactor* addManagerReactor(const Action& action);

    // Bookkeeping of the harness's objects.
    void parameterBorn(FuzzParameter* parameter);
    void parameterDied(FuzzParameter* parameter);
    bool isAlive(const ZrParameter* parameter) const { return mAlive.count(parameter) != 0; }
    // Throws FuzzFault when `asked`, unless the world is being taken down.
    void throwIf(bool asked) const;

    // Runs `action` when it is due; false when it is not (spent, wrong
    // notification, too deeply nested, or the world is being taken down).
    bool due(Action& action, int notification);
    void perform(Action action, const Notifier& notifier);

    void checkInvariants();

private:
    int registrations(ZrParameterCollection* collection);
    std::array<std::unique_ptr<FuzzCollection>, kCollections> mCollections;
    // Whether the palette has every parameter of the collection: false once an
    // unregistration left it registered, until it is registered again.
    std::array<bool, kCollections> mPaletteComplete{};
    ZrTest::TestGroupCollection mGroups;
    std::vector<std::wstring> mExpectedGroups;
    std::set<const ZrParameter*> mAlive;
    std::multiset<const ZrParameter*> mBeingAdded;
    std::vector<FuzzParameter*> mAliveInOrder;
    std::vector<std::unique_ptr<FuzzParameterReactor>> mParameterReactors;
    std::vector<std::unique_ptr<FuzzCollectionReactor>> mCollectionReactors;
    std::vector<std::unique_ptr<FuzzManagerReactor>> mManagerReactors;
    RecordingPalette mPalette;
    CImageList mImages;
    int mDepth = 0;
    int mNames = 0;
    bool mTakingDown = false;
};

} // namespace ZrFuzz
