// World.cpp - the throwing doubles and the consistency check.
#include "World.h"

#include "FaultInjection.h"

#include <zrparameter/manager/ZrParameterObservers.h>

#include <algorithm>

namespace FaultInjection {

void ThrowingPalette::initialize(ZrParameterManager* manager) {
    // Throws before the base class sees the manager, so a refused call leaves the recording host
    // as it was.
    throwPoint();
    RecordingPaletteHost::initialize(manager);
}

void ThrowingPalette::cancelCurrentEdit() {
    throwPoint();
}

// Releasing a lock never throws, as a destructor would not.
void ThrowingPalette::setESWLockUpdate(bool lock) {
    if (lock)
        throwPoint();
    // Depth rather than a flag: two locks and one release leave 1, which check() reports. A
    // refused lock threw above and is not counted, so the caller owes no release for it.
    updateLocks += lock ? 1 : -1;
}

void ThrowingPalette::setFilterLock(bool lock) {
    if (lock)
        throwPoint();
    filterLocks += lock ? 1 : -1;
}

Zrk::ErrorStatus ThrowingPalette::addParameterDataInUI(ZrParameter* parameter, int) {
    throwPoint();
    // Reached only when the throw point let the call pass, so a refused parameter has no row.
    // Being a set, rows keeps one entry even if a parameter is added twice.
    rows.insert(parameter);
    return Zrk::statusOk;
}

void ThrowingPalette::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    try {
        throwPoint();
    } catch (...) {
        // Remembered for check(), which then accepts leftover rows, since the refusal leaves rows
        // of parameters that may be gone. Nothing resets it during the life of the palette.
        refusedRemoval = true;
        throw;
    }
    // Erases by address alone, without reading the parameter.
    for (const ZrParameter* parameter : parameters)
        rows.erase(parameter);
}

Zrk::ErrorStatus ThrowingPalette::updateParameterDataInUI(const ZrParameter*) {
    throwPoint();
    return Zrk::statusOk;
}

void ThrowingPalette::activeCollectionChanged(ZrParameterCollection*) {
    throwPoint();
}

void ThrowingPalette::repopulateGroupDataInUI(ZrParameterGroupCollection*) {
    throwPoint();
}

void ThrowingPalette::showErrorTaskDialog(Zrk::ErrorStatus, const ZrString&, const ZrString&) {
    throwPoint();
}

ThrowingParameter::ThrowingParameter(const wchar_t* name, ZrParameterCollection* owner)
    : TestParameter(name, L"1", nullptr, owner) {
    addToGroupAnswer = ZrTest::HookAnswer{};
    removeFromGroupAnswer = ZrTest::HookAnswer{};
    // The checker listens from construction on, so check() can later ask it for unsettled changes
    // and violations of any change made since.
    addReactor(&checker);
}

Zrk::ErrorStatus ThrowingParameter::validateName(const ZrString& newName, ZrString& message) {
    // Comes before the base call, so a throw means the base validation has not run.
    throwPoint();
    return TestParameter::validateName(newName, message);
}

Zrk::ErrorStatus ThrowingParameter::validateExpression(const ZrString& newExpression,
                                                       ZrString& message) {
    throwPoint();
    return TestParameter::validateExpression(newExpression, message);
}

Zrk::ErrorStatus ThrowingParameter::setNameInternal(const ZrString& name) {
    // The name is still the old one when this throws, because the base class has not been called
    // yet.
    throwPoint();
    return TestParameter::setNameInternal(name);
}

Zrk::ErrorStatus ThrowingParameter::addToGroup(const short& index, ZrString& message) {
    throwPoint();
    return TestParameter::addToGroup(index, message);
}

Zrk::ErrorStatus ThrowingParameter::removeFromGroup(const short& index, ZrString& message) {
    throwPoint();
    return TestParameter::removeFromGroup(index, message);
}

Zrk::ErrorStatus ThrowingProperty::applyValue(const ZrParameterProperty& newProperty,
                                              ZrString& message, ZrString& detail) {
    throwPoint();
    return TestProperty::applyValue(newProperty, message, detail);
}

// One reactor object is attached to the manager, to the collections and to their first parameters,
// so notifications from all of them advance the same countdown.
void ThrowingReactor::nameToBeChanged(ZrParameter*, const ZrString&) {
    throwPoint();
}
void ThrowingReactor::nameChanged(ZrParameter*, const ZrString&) {
    throwPoint();
}
void ThrowingReactor::expressionToBeChanged(ZrParameter*, const ZrString&) {
    throwPoint();
}
void ThrowingReactor::propertyToBeChanged(ZrParameter*, const ZrParameterProperty*) {
    throwPoint();
}
void ThrowingReactor::changeFailed(Zrk::ErrorStatus, const ZrString&, const ZrString&) {
    throwPoint();
}
void ThrowingReactor::groupsChanged(ZrParameter*, const ZrArray<short>&) {
    throwPoint();
}
void ThrowingReactor::parameterAdded(ZrParameter*) {
    throwPoint();
}
void ThrowingReactor::parametersToBeDeleted(const ZrArray<ZrParameter*>&) {
    throwPoint();
}
void ThrowingReactor::collectionToBeRegistered(ZrParameterCollection*) {
    throwPoint();
}
void ThrowingReactor::activeCollectionSwitched(ZrParameterCollection*) {
    throwPoint();
}
void ThrowingReactor::groupCollectionToBeRegistered(ZrParameterGroupCollection*) {
    throwPoint();
}

ThrowingCollection::ThrowingCollection(const wchar_t* name, ThrowingReactor& reactor)
    : ZrParameterCollection(name) {
    // Attached before World registers the collection with the manager, in contrast to the
    // LateReactor of main.cpp, which joins afterwards. The sweep builds its World before arming,
    // so the throw points passed during construction do nothing.
    addReactor(&reactor);
    for (const wchar_t* parameterName : {L"p", L"q", L"r"}) {
        // mOwned holds the ownership; the collection is handed a plain pointer below. The
        // parameter gets its reactor and property first, so it is complete when addParameter()
        // announces it.
        mOwned.push_back(std::make_unique<ThrowingParameter>(parameterName, this));
        mOwned.back()->addReactor(&reactor);
        mOwned.back()->addProperty(ThrowingProperty::make(L"size", ZrDbEvalVariant(1.0)));
        addParameter(mOwned.back().get());
    }
}

bool ThrowingCollection::owns(const ZrParameter* parameter) const {
    // Compares addresses only, so check() can ask about a parameter that was already freed.
    return std::any_of(mOwned.begin(), mOwned.end(),
                       [&](const auto& owned) { return owned.get() == parameter; });
}

Zrk::ErrorStatus ThrowingCollection::createParameterInternal(ZrParameter*& parameter) {
    throwPoint();
    // Owned here before the caller adds it to the collection, so a failure in between does not
    // leak it. Unlike p, q and r, it gets neither the shared reactor nor a size property, only its
    // own checker.
    mOwned.push_back(std::make_unique<ThrowingParameter>(L"new", this));
    parameter = mOwned.back().get();
    return Zrk::statusOk;
}

Zrk::ErrorStatus ThrowingCollection::checkParametersForDeletion(ZrArray<ZrParameter*>&) {
    throwPoint();
    return Zrk::statusOk;
}

Zrk::ErrorStatus
ThrowingCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    throwPoint();
    // Erasing the unique_ptr frees the parameter, so the pointers in the list dangle from here on.
    // One that is not in mOwned is skipped.
    for (ZrParameter* parameter : parameters)
        std::erase_if(mOwned, [&](const auto& owned) { return owned.get() == parameter; });
    // The second throw point fails the call after the parameters are gone. If the first one is
    // event N, event N leaves them all alive and event N+1 leaves them all freed; the caller has
    // to stay consistent in both cases.
    throwPoint();
    return Zrk::statusOk;
}

Zrk::ErrorStatus ThrowingGroups::getGroupNameIndex(const ZrString&, short& index) const {
    throwPoint();
    // Any name gets index 0, so the groups are not told apart by this lookup.
    index = 0;
    return Zrk::statusOk;
}
Zrk::ErrorStatus ThrowingGroups::addParameterGroupInternal(const ZrString&) {
    throwPoint();
    return Zrk::statusOk;
}
Zrk::ErrorStatus ThrowingGroups::deleteParameterGroupInternal(const ZrString&) {
    throwPoint();
    return Zrk::statusOk;
}
Zrk::ErrorStatus ThrowingGroups::renameParameterGroupInternal(const ZrString&, const ZrString&) {
    throwPoint();
    return Zrk::statusOk;
}

World::World() {
    // The palette host is already installed, as members are built before this body runs. C stays
    // unregistered so that a scenario can register it.
    manager().registerCollection(&a, images);
    manager().registerCollection(&b, images);
    manager().setActiveCollection(&a);
    manager().registerParameterGroupCollection(&groups);
    // Added last, so it is not yet a manager reactor while the calls above run.
    manager().addReactor(&reactor);
}

World::~World() {
    // Runs before the members are destroyed, so the manager goes while the collections, reactor
    // and palette it was given still exist.
    ZrParameterManager::destroy();
}

namespace {

// Gives 0 for an item that is not listed and 2 for one listed twice, so duplicates show up too.
template <typename List, typename Item> int countOf(const List& list, const Item* item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

} // namespace

// Call it after disarm(): it allocates strings and sets of its own, which an armed countdown would
// count and could fail.
std::vector<std::string> World::check() {
    std::vector<std::string> broken;
    // Collects instead of stopping, so one run names several broken rules at once.
    const auto expect = [&](bool holds, const std::string& what) {
        if (!holds)
            broken.push_back(what);
    };
    // Above 0 a lock was not released; below 0 one was released too often.
    expect(palette.updateLocks == 0,
           "palette update lock left at " + std::to_string(palette.updateLocks));
    expect(palette.filterLocks == 0, "filter lock left at " + std::to_string(palette.filterLocks));
    ZrParameterManager& hub = manager();
    expect(hub.GetESWFrame() != nullptr, "the manager has no palette bridge");
    // An ordered set like palette.rows, because std::includes below needs both ranges sorted the
    // same way.
    std::set<const ZrParameter*> registeredParameters;
    for (ThrowingCollection* collection : {&a, &b, &c}) {
        const std::string name = collection->collectionName().toUtf8();
        const int registrations = countOf(hub.getCollections(), collection);
        int observers = 0;
        // The list also holds the test reactors, so the cast picks out the manager's observers. A
        // registration that failed halfway shows as 1 registration with 0 observers, or the
        // reverse.
        for (ZrParameterCollectionReactor* reactor : collection->reactors())
            observers += dynamic_cast<ZrParameterCollectionObserver*>(reactor) != nullptr;
        expect(observers == registrations, name + " has " + std::to_string(observers) +
                                               " collection observers for " +
                                               std::to_string(registrations) + " registrations");
        for (ZrParameter* parameter : collection->getParameters()) {
            if (!collection->owns(parameter)) {
                broken.push_back(name + " lists a deleted parameter");
                continue; // it must not be read
            }
            // Valid because owns() has just found the pointer in mOwned, which holds nothing but
            // ThrowingParameter objects.
            const auto* own = static_cast<ThrowingParameter*>(parameter);
            expect(!own->checker.hasPendingChange(), name + ": a change was left unsettled");
            for (const std::string& violation : own->checker.violations())
                broken.push_back(name + ": " + violation);
            int parameterObservers = 0;
            for (ZrParameterReactor* reactor : parameter->reactors())
                parameterObservers += dynamic_cast<ZrParameterObserver*>(reactor) != nullptr;
            // Parameters keep the observer when the manager goes, so only a
            // registered one is sure to have it.
            expect(registrations > 0 ? parameterObservers == 1 : parameterObservers <= 1,
                   name + ": a parameter has " + std::to_string(parameterObservers) +
                       " parameter observers for " + std::to_string(registrations) +
                       " registrations");
            // In an untouched World this gathers six parameters, three each from A and B; those of
            // C are left out until it is registered.
            if (registrations > 0)
                registeredParameters.insert(parameter);
        }
    }
    // A palette that refused to remove rows keeps them; it must still show every
    // registered parameter.
    expect(palette.refusedRemoval
               ? std::includes(palette.rows.begin(), palette.rows.end(),
                               registeredParameters.begin(), registeredParameters.end())
               : palette.rows == registeredParameters,
           "the palette rows differ from the registered parameters");
    return broken;
}

} // namespace FaultInjection
