// ModelHarness.cpp - the world of the stateful model fuzz target.
#include "ModelHarness.h"

#include "FuzzCheck.h"

#include <algorithm>
#include <utility>

namespace ZrFuzz {

namespace {

// Reactors turn a notification into an action here: told asks due, which uses up one shot, and
// perform then calls back into the World, where the change can notify further reactors up to the
// nesting limit. Parameters report their birth and death to the World, so a pointer can be tested
// with isAlive before it is dereferenced. The set mBeingAdded keeps a parameter from deletion
// while its addition is still being told, and mPaletteComplete records which collections should
// have all their rows. checkInvariants compares this bookkeeping with the model and belongs
// between steps, when no notification is under way.
constexpr int kMaxDepth = 3;       // reactor actions nested inside one another
constexpr int kMaxParameters = 48; // alive at once

// T is deduced from both arguments, so the item must have exactly the list's element type; that is
// why callers cast an observer to its reactor base first.
template <typename T> int countOf(const ZrArray<T>& list, const T& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Runs its action when the scope ends, also by an exception.
template <typename Action> class Finally {
public:
    explicit Finally(Action action) : mAction(std::move(action)) {}
    // The action must not throw: a destructor is noexcept by default, so an exception leaving it
    // would end the process.
    ~Finally() { mAction(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action mAction;
};

} // namespace

// --- parameters and collections ---------------------------------------------

FuzzParameter::FuzzParameter(ZrParameterCollection* owner, World& world)
    : ZrTest::VetoingParameter(owner), mWorld(world) {
    mWorld.parameterBorn(this);
    addReactor(&checker);
}

FuzzParameter::~FuzzParameter() {
    // This runs before the base destructors, so isAlive already answers false while the rest of
    // the parameter is being torn down.
    mWorld.parameterDied(this);
}

Zrk::ErrorStatus FuzzParameter::validateName(const ZrString& newName, ZrString& errorMessage) {
    // The fault comes before the base class is asked, so it takes precedence over a veto.
    mWorld.throwIf(throwing);
    return VetoingParameter::validateName(newName, errorMessage);
}

Zrk::ErrorStatus FuzzParameter::validateExpression(const ZrString& newExpression,
                                                   ZrString& errorMessage) {
    mWorld.throwIf(throwing);
    return VetoingParameter::validateExpression(newExpression, errorMessage);
}

Zrk::ErrorStatus FuzzCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    const Zrk::ErrorStatus status = OwningCollection::deleteParametersInternal(parameters);
    // The base call has already run, so the caller gets an exception in place of the status
    // although the parameters are gone.
    mWorld.throwIf(throwAfterDeletion);
    return status;
}

ZrParameter* FuzzCollection::newParameter() {
    return adopt(std::make_unique<FuzzParameter>(this, mWorld));
}

// --- reactors ----------------------------------------------------------------

void FuzzParameterReactor::told(int notification, ZrParameter* parameter) {
    // The shot is spent on the reactor's own mAction before the action runs, so a nested
    // notification of the same reactor sees the lowered count.
    if (!mWorld.due(mAction, notification))
        return;
    Notifier notifier;
    notifier.parameter = parameter;
    notifier.parameterReactor = this;
    mWorld.perform(mAction, notifier);
}

void FuzzCollectionReactor::told(int notification, ZrParameter* parameter) {
    if (!mWorld.due(mAction, notification))
        return;
    Notifier notifier;
    // The parameter is null for an empty deletion list. In that case, or when it is no longer
    // alive, parameter and collection stay null and perform has no collection to add a reactor to
    // or remove one from.
    if (mWorld.isAlive(parameter)) {
        notifier.parameter = parameter;
        notifier.collection = parameter->getOwner();
    }
    notifier.collectionReactor = this;
    mWorld.perform(mAction, notifier);
}

void FuzzManagerReactor::told(int notification) {
    if (!mWorld.due(mAction, notification))
        return;
    Notifier notifier;
    notifier.managerReactor = this;
    mWorld.perform(mAction, notifier);
}

// --- palette -----------------------------------------------------------------

void RecordingPalette::readRow(const ZrParameter* parameter) const {
    // The test only compares the pointer, so it has to come before the reads below, which
    // dereference it.
    ZR_FUZZ_CHECK(mWorld.isAlive(parameter));
    std::size_t sum = static_cast<std::size_t>(parameter->getName().length()) +
                      static_cast<std::size_t>(parameter->getExpression().length());
    for (short index : parameter->groupNameIndexes())
        sum += static_cast<std::size_t>(index);
    for (const ZrParameterProperty* property : parameter->getProperties())
        sum += static_cast<std::size_t>(property->getName().length());
    ZR_FUZZ_CHECK(sum < (std::size_t{1} << 40));
}

Zrk::ErrorStatus RecordingPalette::updateParameterDataInUI(const ZrParameter* parameter) {
    readRow(parameter);
    return Zrk::statusOk;
}

Zrk::ErrorStatus RecordingPalette::addParameterDataInUI(ZrParameter* parameter, int) {
    readRow(parameter);
    // The rows are a set, so a parameter sent again, as when its collection is registered twice,
    // still has one row.
    mRows.insert(parameter);
    return Zrk::statusOk;
}

void RecordingPalette::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    for (const ZrParameter* parameter : parameters)
        mRows.erase(parameter);
}

Zrk::ErrorStatus RecordingPalette::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    readRow(parameter);
    return Zrk::statusOk;
}

void RecordingPalette::draw() const {
    for (const ZrParameter* row : mRows)
        readRow(row);
}

// --- the world ---------------------------------------------------------------

World::World() : mPalette(*this) {
    // The host is a member of this world, so the destructor has to take it back before the member
    // goes.
    ZrApParameterManagerESW::instance()->setHost(&mPalette);
}

World::~World() {
    // Set first, this silences due and throwIf for the whole teardown; a fault leaving this
    // destructor would end the process.
    mTakingDown = true;
    // The collections go while the manager still exists, so that each can be unregistered. The
    // reactor pools are members and outlive both.
    for (int slot = 0; slot < kCollections; ++slot)
        destroyCollection(slot);
    destroyManager();
    ZR_FUZZ_CHECK(mAlive.empty());
    ZR_FUZZ_CHECK(mPalette.rows().empty());
    ZrApParameterManagerESW::instance()->setHost(nullptr);
}

FuzzCollection* World::collection(int slot) {
    // Slots wrap around, so 7 names collection 1. A slot must not be negative, as the remainder
    // would be negative too and no valid index.
    return mCollections[static_cast<std::size_t>(slot % kCollections)].get();
}

FuzzParameter* World::parameter(int index) {
    if (mAliveInOrder.empty() || index < 0)
        return nullptr;
    // The index wraps over the living parameters in order of birth: 7 with three alive names the
    // second. The order of mAlive depends on addresses and would not repeat from run to run.
    return mAliveInOrder[static_cast<std::size_t>(index) % mAliveInOrder.size()];
}

template <typename T> static T* pick(std::vector<std::unique_ptr<T>>& pool, int index) {
    if (pool.empty() || index < 0)
        return nullptr;
    return pool[static_cast<std::size_t>(index) % pool.size()].get();
}

FuzzParameterReactor* World::parameterReactor(int index) {
    return pick(mParameterReactors, index);
}

FuzzCollectionReactor* World::collectionReactor(int index) {
    return pick(mCollectionReactors, index);
}

FuzzManagerReactor* World::managerReactor(int index) {
    return pick(mManagerReactors, index);
}

void World::createCollection(int slot) {
    auto& place = mCollections[static_cast<std::size_t>(slot % kCollections)];
    // An occupied slot keeps its collection, since replacing it would destroy one that may be
    // registered.
    if (!place)
        place = std::make_unique<FuzzCollection>(slot % kCollections == 0   ? L"first"
                                                 : slot % kCollections == 1 ? L"second"
                                                                            : L"third",
                                                 *this);
}

void World::destroyCollection(int slot) {
    auto& place = mCollections[static_cast<std::size_t>(slot % kCollections)];
    if (!place)
        return;
    // The owner's duty: unregister before the collection goes, also when it is
    // only the active one.
    if (manager()) {
        // The body runs at least once because an active collection may have no registration. Both
        // the slot and the manager are read afresh each time, so the loop also ends when a reactor
        // destroys the manager meanwhile.
        do {
            unregisterCollection(slot);
        } while (registrations(place.get()) > 0);
    }
    // If an action during the unregistration has already emptied the slot, this reset does
    // nothing.
    place.reset();
}

void World::abandonCollection(int slot) {
    // Only living parameters are walked, so getOwner is not called on a dead one.
    for (const auto& parameter : mAliveInOrder)
        if (mBeingAdded.count(parameter) && parameter->getOwner() == collection(slot))
            return; // its reactors are still to hear of the addition
    // mPaletteComplete can stay as it is: it is read only for registered collections, and the next
    // registration sets it again.
    mCollections[static_cast<std::size_t>(slot % kCollections)].reset();
}

// The answer is a count because a collection can be registered more than once; without a manager
// it is 0.
int World::registrations(ZrParameterCollection* collection) {
    ZrParameterManager* manager = this->manager();
    return manager ? countOf(manager->getCollections(), collection) : 0;
}

void World::registerCollection(int slot) {
    FuzzCollection* collection = this->collection(slot);
    if (!collection)
        return;
    bool& complete = mPaletteComplete[static_cast<std::size_t>(slot % kCollections)];
    // Set before the call, because a reactor may unregister the collection during it and clear the
    // flag; setting it afterwards would overwrite that.
    complete = true;
    const int before = registrations(collection);
    // A registration that threw was undone, and the undoing took the rows of a
    // collection registered before.
    try {
        // getInstance is used here because manager() may be null, for instance after
        // destroyManager.
        ZrParameterManager::getInstance().registerCollection(collection, mImages);
    } catch (...) {
        // With one registration before and one after the throw, the new one was undone and the old
        // one lost its rows, so the flag falls. With two after it, the new one stands and the flag
        // stays.
        if (registrations(collection) <= before)
            complete = false;
        throw;
    }
}

void World::unregisterCollection(int slot) {
    FuzzCollection* collection = this->collection(slot);
    ZrParameterManager* manager = this->manager();
    if (!collection || !manager)
        return;
    // The palette dropped every row of the collection, though it may still be
    // registered (it was registered more than once); a throw may come after that.
    Finally mark([&] {
        // This runs after the unregistration, when reactors may have destroyed the collection or
        // the manager. The collection pointer is only compared, and a missing manager counts as 0.
        if (registrations(collection) > 0)
            mPaletteComplete[static_cast<std::size_t>(slot % kCollections)] = false;
    });
    manager->unRegisterCollection(collection);
}

void World::destroyManager() {
    ZrParameterManager::destroy();
}

void World::addNewParameter(int slot) {
    FuzzCollection* collection = this->collection(slot);
    // The limit also stops reactors that answer an addition with another one from growing the
    // model without end.
    if (!collection || mAlive.size() >= kMaxParameters)
        return;
    ZrParameter* parameter = nullptr;
    ZR_FUZZ_CHECK(collection->createParameterInternal(parameter) == Zrk::statusOk);
    // The counter only rises, so no two names made by the harness are alike.
    parameter->setName(ZrString(std::to_wstring(++mNames).c_str()));
    // The parameter is alive from its construction, so an action run during the naming could
    // delete it, and addParameter would then use a dangling pointer.
    if (isAlive(parameter))
        addParameter(parameter, false);
}

void World::addParameter(ZrParameter* parameter, bool throughManager) {
    // A nested addition of the same parameter makes a second entry. Each scope erases its own
    // through the iterator, so the outer one goes on protecting the parameter after the inner one
    // ends.
    const auto entry = mBeingAdded.insert(parameter);
    Finally added([&] { mBeingAdded.erase(entry); });
    if (!throughManager)
        parameter->getOwner()->addParameter(parameter);
    else if (ZrParameterManager* manager = this->manager())
        manager->addParameter(parameter);
}

void World::deleteParameter(FuzzParameter* parameter) {
    if (!parameter || mBeingAdded.count(parameter))
        return;
    ZrArray<ZrParameter*> doomed;
    doomed.append(parameter);
    parameter->getOwner()->deleteParameters(doomed);
}

void World::deleteWholeList(int slot) {
    FuzzCollection* collection = this->collection(slot);
    if (!collection)
        return;
    // One listed parameter whose addition is still being told is enough to leave the whole list
    // alone.
    for (const ZrParameter* listed : collection->getParameters())
        if (mBeingAdded.count(listed))
            return;
    collection->deleteParameters(collection->getParameters());
}

FuzzParameterReactor* World::addParameterReactor(const Action& action) {
    // With eight reactors in the pool, a ninth call drops its action and answers the eighth
    // reactor. The pool holds pointers, so its growth does not move reactors that are already
    // attached.
    if (mParameterReactors.size() < kPoolSize)
        mParameterReactors.push_back(std::make_unique<FuzzParameterReactor>(*this, action));
    return mParameterReactors.back().get();
}

FuzzCollectionReactor* World::addCollectionReactor(const Action& action) {
    if (mCollectionReactors.size() < kPoolSize)
        mCollectionReactors.push_back(std::make_unique<FuzzCollectionReactor>(*this, action));
    return mCollectionReactors.back().get();
}

FuzzManagerReactor* World::addManagerReactor(const Action& action) {
    if (mManagerReactors.size() < kPoolSize)
        mManagerReactors.push_back(std::make_unique<FuzzManagerReactor>(*this, action));
    return mManagerReactors.back().get();
}

void World::parameterBorn(FuzzParameter* parameter) {
    // Both containers must change together: the set answers isAlive, the vector gives parameter()
    // its order.
    mAlive.insert(parameter);
    mAliveInOrder.push_back(parameter);
}

void World::throwIf(bool asked) const {
    if (asked && !mTakingDown)
        throw FuzzFault{};
}

void World::parameterDied(FuzzParameter* parameter) {
    mAlive.erase(parameter);
    // The search has to succeed, as erasing end() is undefined; it does because the constructor of
    // FuzzParameter enters each one.
    mAliveInOrder.erase(std::find(mAliveInOrder.begin(), mAliveInOrder.end(), parameter));
}

bool World::due(Action& action, int notification) {
    // A trigger of 3 accepts notification 3 alone, a negative one accepts any. A refusal costs no
    // shot.
    if (mTakingDown || action.kind == Action::nothing || action.shots <= 0 || mDepth >= kMaxDepth ||
        (action.trigger >= 0 && action.trigger != notification))
        return false;
    --action.shots;
    return true;
}

void World::perform(Action action, const Notifier& notifier) {
    ++mDepth;
    // The depth must fall again after a fault too, or later steps would find the limit already
    // reached.
    Finally done([&] { --mDepth; });
    const int slot = action.target % kCollections;
    switch (action.kind) {
    case Action::removeSelf:
    case Action::removeOther:
    case Action::addOther: {
        // The other reactor is picked by number alone, so in a pool of one it is the notifying
        // reactor itself.
        const bool self = action.kind == Action::removeSelf;
        const bool add = action.kind == Action::addOther;
        if (notifier.parameterReactor && notifier.parameter) {
            ZrParameterReactor* reactor =
                self ? notifier.parameterReactor : parameterReactor(action.target);
            add ? notifier.parameter->addReactor(reactor)
                : notifier.parameter->removeReactor(reactor);
        } else if (notifier.collectionReactor && notifier.collection) {
            ZrParameterCollectionReactor* reactor =
                self ? notifier.collectionReactor : collectionReactor(action.target);
            add ? notifier.collection->addReactor(reactor)
                : notifier.collection->removeReactor(reactor);
        } else if (notifier.managerReactor && manager()) {
            ZrParameterManagerReactor* reactor =
                self ? notifier.managerReactor : managerReactor(action.target);
            add ? manager()->addReactor(reactor) : manager()->removeReactor(reactor);
        }
        break;
    }
    case Action::deleteNotifier:
        // The downcast holds because only FuzzParameters are entered in mAlive.
        if (notifier.parameter && isAlive(notifier.parameter))
            deleteParameter(static_cast<FuzzParameter*>(notifier.parameter));
        break;
    case Action::deleteParameter:
        // No test is needed here, since deleteParameter accepts the null that parameter() answers
        // when nothing is alive.
        deleteParameter(parameter(action.target));
        break;
    case Action::renameParameter:
        if (FuzzParameter* other = parameter(action.target))
            other->setName(ZrString(std::to_wstring(++mNames).c_str()));
        break;
    case Action::addParameter:
        addNewParameter(slot);
        break;
    case Action::deleteWholeList:
        deleteWholeList(slot);
        break;
    case Action::registerCollection:
        registerCollection(slot);
        break;
    case Action::unregisterCollection:
        unregisterCollection(slot);
        break;
    case Action::destroyManager:
        destroyManager();
        break;
    case Action::throwFault:
        throw FuzzFault{};
    case Action::removeProperty: {
        // A failed change or a manager notification brings no parameter, so the target number
        // picks one instead.
        ZrParameter* target = notifier.parameter && isAlive(notifier.parameter)
                                  ? notifier.parameter
                                  : parameter(action.target);
        // An even target such as 4 removes "y", an odd one such as 5 removes "x".
        if (target)
            target->removeProperty(action.target % 2 ? L"x" : L"y");
        break;
    }
    case Action::destroyCollection:
        destroyCollection(slot);
        break;
    case Action::abandonCollection:
        abandonCollection(slot);
        break;
    default:
        break;
    }
}

void World::checkInvariants() {
    for (const auto& collection : mCollections)
        if (collection)
            for (const ZrParameter* listed : collection->getParameters())
                ZR_FUZZ_CHECK(isAlive(listed));

    // In the middle of a notification a change may rightly be pending, or a lock held, so these
    // checks hold only between steps.
    for (const FuzzParameter* parameter : mAliveInOrder)
        ZR_FUZZ_CHECK(!parameter->checker.hasPendingChange()); // every announced change closed
    ZR_FUZZ_CHECK(mPalette.updateLocks() == 0);
    ZR_FUZZ_CHECK(mPalette.filterLocks() == 0);
    ZrParameterManager* manager = this->manager();
    if (!manager) {
        ZR_FUZZ_CHECK(mPalette.rows().empty());
        return;
    }
    // The active collection is compared by address alone, so a pointer left over from a destroyed
    // collection is found without being read.
    const ZrParameterCollection* active = manager->getActiveCollection();
    ZR_FUZZ_CHECK(!active || std::any_of(mCollections.begin(), mCollections.end(),
                                         [&](const auto& c) { return c.get() == active; }));

    const ZrArray<ZrParameterCollection*>& registered = manager->getCollections();
    // The observer is found through the reactors of the registered collections. If there were
    // several, the last would win and the count below would fail for a collection that has
    // another.
    ZrParameterCollectionObserver* observer = nullptr;
    for (ZrParameterCollection* collection : registered)
        for (ZrParameterCollectionReactor* reactor : collection->reactors())
            if (auto* found = dynamic_cast<ZrParameterCollectionObserver*>(reactor))
                observer = found;
    ZR_FUZZ_CHECK(registered.isEmpty() || observer);

    std::set<const ZrParameter*> listedByRegistered;
    for (ZrParameterCollection* collection : registered) {
        const auto slot = std::find_if(mCollections.begin(), mCollections.end(),
                                       [&](const auto& c) { return c.get() == collection; });
        ZR_FUZZ_CHECK(slot != mCollections.end());
        // The observer is attached once per registration: a collection registered twice must have
        // it twice.
        ZR_FUZZ_CHECK(
            countOf(collection->reactors(), static_cast<ZrParameterCollectionReactor*>(observer)) ==
            countOf(registered, collection));
        const bool complete =
            mPaletteComplete[static_cast<std::size_t>(slot - mCollections.begin())];
        for (ZrParameter* parameter : collection->getParameters()) {
            // Unlike the collection, a parameter has the observer exactly once, however often its
            // collection is registered.
            ZR_FUZZ_CHECK(countOf(parameter->reactors(), static_cast<ZrParameterReactor*>(
                                                             observer->parameterObserver())) == 1);
            listedByRegistered.insert(parameter);
            if (complete)
                ZR_FUZZ_CHECK(mPalette.rows().count(parameter) == 1);
        }
    }
    // This is the reverse direction: a row left behind by a deletion or an unregistration is in no
    // registered list and fails here.
    for (const ZrParameter* row : mPalette.rows())
        ZR_FUZZ_CHECK(listedByRegistered.count(row) == 1);
    // Drawing comes last because it dereferences the rows, which the checks above have shown to be
    // listed and alive.
    mPalette.draw();
}

} // namespace ZrFuzz
