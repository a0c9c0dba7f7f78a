// ZrParameterJournal.cpp - undo and redo of parameter edits through the public protocol.
//
// Parameters are known by a journal id, not by pointer: a deletion that is
// undone brings back a new object under the old id, so the steps around it
// still find it. Groups are known by name; the index a group has is kept with
// its steps, and renumbered when the plug-in numbers a returning group anew.
#include <zrparameter/editing/ZrParameterJournal.h>

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/model/ZrParameterReactor.h>
#include <zrparameter/model/ZrValueProperty.h>

#include "platform/ZrScopeGuard.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace {

// Edits arrive through reactor calls, or through the group and description methods, and become a
// Change of one of these kinds. record() gathers them in the open step, commit() puts the step on
// the undo stack, and replay() applies it change by change, backwards or forwards. The last three
// kinds concern a group name and go through applyGroup(), the others through apply(). A new kind
// needs a case of its own there, since the `default` branches delete a parameter or rename a
// group.
enum class Kind {
    kName,
    kExpression,
    kProperty,
    kGroups,
    kAdded,
    kDeleted,
    kDescription,
    kGroupAdded,
    kGroupDeleted,
    kGroupRenamed
};

// The id of a change that concerns no parameter: a group name's.
constexpr std::size_t kNoParameter = static_cast<std::size_t>(-1);

// Holds both sides of an edit, so that the same object serves undo and redo. Which fields count
// depends on `kind`. The collection pointers are not owned, so the history is cleared when what
// they point to is unregistered.
struct Change {
    Change(Kind what, std::size_t which) : kind(what), id(which) {}
    Kind kind;
    std::size_t id;
    ZrString property;                            // kProperty: the property's name
    ZrString oldText, newText;                    // kName, kExpression, kDescription; group names
    ZrDbEvalVariant oldValue, newValue;           // kProperty
    std::vector<short> oldGroups, newGroups;      // kGroups
    ZrParameterRecord record;                     // kAdded: state at the step's end; kDeleted
    ZrParameterCollection* collection = nullptr;  // kAdded, kDeleted
    ZrParameterGroupCollection* groups = nullptr; // group names
    std::optional<short> index;                   // group names: the group's index
    std::vector<std::size_t> members;             // kGroupDeleted: who was in the group
    bool renamesListed = false;                   // kGroupRenamed: oldText was listed
};

using Step = std::vector<Change>;

// A parameter as a key of the journal's map. A type of this file, so that the
// map's code stays in the library instead of being exported with std's.
struct Key {
    // std::less orders pointers to unrelated objects, which a plain `<` does not promise.
    const ZrParameter* parameter;
    bool operator<(const Key& other) const {
        return std::less<const ZrParameter*>()(parameter, other.parameter);
    }
};

// Returns a copy, so that moveGroups() can go through it while it takes the parameter out of
// groups.
std::vector<short> groupsOf(const ZrParameter& parameter) {
    ZrArray<short> indexes;
    parameter.getGroupNameIndexes(indexes);
    return std::vector<short>(indexes.begin(), indexes.end());
}

// Asked before an edit, so that one which leaves the list as it was is not recorded.
bool isListed(const ZrParameterGroupCollection& groups, const ZrString& name) {
    ZrArray<ZrString> names;
    groups.getParameterGroups(names);
    return std::any_of(names.begin(), names.end(),
                       [&name](const ZrString& listed) { return listed.compare(name) == 0; });
}

// Empty when the collection gives no index for the name; removeGroup() then looks for no members,
// and rejoin() adds none.
std::optional<short> indexOf(const ZrParameterGroupCollection& groups, const ZrString& name) {
    short index = -1;
    if (groups.getGroupNameIndex(name, index) != Zrk::statusOk)
        return std::nullopt;
    return index;
}

ZrString groupItem(const ZrString& name) {
    return ZrString::fromUtf8("group " + name.toUtf8());
}

// Sets a flag for as long as it lives, whatever leaves the scope.
class Flag {
public:
    // The earlier value comes back, not plain false, so flags can nest.
    explicit Flag(bool& flag) : mFlag(flag), mWas(flag) { mFlag = true; }
    ~Flag() { mFlag = mWas; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& mFlag;
    const bool mWas;
};

// Makes `collection` the active one for a while, and the previous one again after.
class ActiveFor {
public:
    ActiveFor(ZrParameterManager& manager, ZrParameterCollection* collection) : mManager(manager) {
        // The active collection is handed out as const, so the registered ones are searched for
        // the same object to get a pointer that can be made active again. If `collection` is
        // active already, nothing is switched and the destructor has nothing to do.
        const ZrParameterCollection* active = manager.getActiveCollection();
        if (active == collection)
            return;
        for (ZrParameterCollection* registered : manager.getCollections())
            if (registered == active)
                mpPrevious = registered;
        manager.setActiveCollection(collection);
        mSwitched = true;
    }
    ~ActiveFor() {
        if (mSwitched && mpPrevious)
            mManager.setActiveCollection(mpPrevious);
    }
    ActiveFor(const ActiveFor&) = delete;
    ActiveFor& operator=(const ActiveFor&) = delete;

private:
    ZrParameterManager& mManager;
    ZrParameterCollection* mpPrevious = nullptr;
    bool mSwitched = false;
};

} // namespace

// Hears the manager and the bound parameters itself, and each collection through a
// CollectionWatch. It holds the whole state of the journal: the ids, both stacks and the open
// step. Reactor calls keep the ids up to date during a replay too; only the recording is held back
// then.
class ZrParameterJournal::Watcher : public ZrParameterReactor, public ZrParameterManagerReactor {
public:
    // Takes in the collections that are registered already; the reactor added at the end tells of
    // later ones.
    explicit Watcher(ZrParameterManager& manager) : mManager(manager) {
        for (ZrParameterCollection* collection : manager.getCollections())
            collectionRegistered(collection);
        manager.addReactor(this);
    }

    ~Watcher() override {
        // The manager may be gone by now, so only its address is compared before it is called.
        if (ZrParameterManager::mpParamManager == &mManager)
            mManager.removeReactor(this);
        // unwatch() erases the entry it is given, which ends the loop.
        while (!mWatches.empty())
            unwatch(mWatches.back()->collection);
    }

    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Steps nest, and only the outermost end commits: begin, edit, begin, edit, end, end makes one
    // step of two edits. An end without a begin does nothing.
    void beginStep() { ++mDepth; }
    void endStep() {
        if (mDepth > 0 && --mDepth == 0)
            commit();
    }
    std::size_t undoCount() const { return mUndo.size(); }
    std::size_t redoCount() const { return mRedo.size(); }
    // Drops the history but keeps ids and watches, so later edits are still recorded. `mDepth`
    // stays too: a step that is open goes on, empty.
    void clear() {
        mUndo.clear();
        mRedo.clear();
        mOpen.clear();
    }

    // Answers statusOk once a step has been taken, even if parts of it were refused. Those are
    // listed in `refused`, and the step moves to the other stack all the same.
    Zrk::ErrorStatus replay(bool undo, std::vector<ZrRefusedItem>& refused) {
        std::deque<Step>& from = undo ? mUndo : mRedo;
        std::deque<Step>& to = undo ? mRedo : mUndo;
        // A replay inside an open step would mix with edits that are on no stack yet, and one
        // started from a reactor call would change the stacks in the middle of another.
        if (from.empty() || mDepth > 0 || mReplaying)
            return Zrk::statusInvalidInput;
        Step step = std::move(from.back());
        from.pop_back();
        mpReplayed = &step;
        ZrScopeGuard done([this] { mpReplayed = nullptr; });
        {
            Flag replaying(mReplaying);
            // Undo goes backwards, as a later change builds on an earlier one. After renames from
            // A to B and from B to C it sets B, then A; going forwards it would end at B.
            if (undo)
                for (auto it = step.rbegin(); it != step.rend(); ++it)
                    apply(*it, true, refused);
            else
                for (Change& change : step)
                    apply(change, false, refused);
        }
        done.release();
        to.push_back(std::move(step));
        return Zrk::statusOk;
    }

    // ---- the edits that no reactor tells of

    Zrk::ErrorStatus addGroup(ZrParameterGroupCollection& groups, const ZrString& name) {
        // Asked before the call, since the name may be listed afterwards either way.
        const bool adds = !name.isEmpty() && !isListed(groups, name);
        const Zrk::ErrorStatus status = groups.addParameterGroup(name);
        if (status == Zrk::statusOk && adds) {
            Change change = groupChange(Kind::kGroupAdded, groups, ZrString(), name);
            // Read after the call, when the group has an index. rejoin() compares it with the
            // index the group gets when it returns.
            change.index = indexOf(groups, name);
            record(std::move(change));
        }
        return status;
    }

    Zrk::ErrorStatus deleteGroup(ZrParameterGroupCollection& groups, const ZrString& name) {
        // There is nothing to record for such a name, so the collection just gives its own answer.
        if (name.isEmpty() || !isListed(groups, name))
            return groups.deleteParameterGroup(name);
        Change change = groupChange(Kind::kGroupDeleted, groups, name, ZrString());
        std::vector<ZrRefusedItem> kept; // the palette has heard why
        Zrk::ErrorStatus status;
        {
            Flag quiet(mQuiet); // the members' leaving belongs to this change
            status = removeGroup(change, name, kept);
        }
        if (status == Zrk::statusOk)
            record(std::move(change));
        return status;
    }

    Zrk::ErrorStatus renameGroup(ZrParameterGroupCollection& groups, const ZrString& oldName,
                                 const ZrString& newName) {
        const bool renames = !oldName.isEmpty() && !newName.isEmpty() &&
                             oldName.compare(newName) != 0 && !isListed(groups, newName);
        Change change = groupChange(Kind::kGroupRenamed, groups, oldName, newName);
        // Read before the call changes the list. When the old name was not listed, undo has
        // nothing to rename back to and drops the new name instead.
        change.renamesListed = isListed(groups, oldName);
        const Zrk::ErrorStatus status = groups.renameParameterGroup(oldName, newName);
        if (status == Zrk::statusOk && renames) {
            change.index = indexOf(groups, newName);
            record(std::move(change));
        }
        return status;
    }

    Zrk::ErrorStatus setDescription(ZrParameter& parameter, const ZrString& description) {
        // The old text has to be read before the edit. If it cannot be read, if the text stays the
        // same or if the parameter has no id, the edit is still made but not recorded.
        ZrString before;
        const bool known = parameter.getDescription(before) == Zrk::statusOk;
        const Zrk::ErrorStatus status = parameter.setDescription(description);
        auto it = mIds.find(Key{&parameter});
        if (status == Zrk::statusOk && known && before.compare(description) != 0 &&
            it != mIds.end()) {
            Change change(Kind::kDescription, it->second);
            change.oldText = before;
            change.newText = description;
            record(std::move(change));
        }
        return status;
    }

private:
    // What is known of one id. `live` is null while the parameter is deleted, `groups` mirrors the
    // indexes it holds, and the pending fields carry the old text or value from a `ToBeChanged`
    // call to the `Changed` call after it.
    struct Tracked {
        ZrParameter* live;
        ZrParameterCollection* collection;
        std::vector<short> groups;
        ZrString pendingText;
        ZrDbEvalVariant pendingValue;
    };

    // The reactor of one watched collection, which knows which collection it hears.
    class CollectionWatch : public ZrParameterCollectionReactor {
    public:
        CollectionWatch(Watcher& watcher, ZrParameterCollection* watched)
            : collection(watched), mWatcher(watcher) {}
        void parameterAdded(ZrParameter* parameter) override {
            mWatcher.added(collection, parameter);
        }
        void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override {
            mWatcher.toBeDeleted(collection, parameters);
        }
        ZrParameterCollection* const collection;

    private:
        Watcher& mWatcher;
    };

    // ---- what the manager, the collections and the parameters tell

    void collectionRegistered(ZrParameterCollection* collection) override {
        // The constructor calls this too. A collection that is watched already must not get a
        // second reactor, or its edits would be reported twice.
        if (!collection || watchOf(collection) != mWatches.end())
            return;
        mWatches.push_back(std::make_unique<CollectionWatch>(*this, collection));
        collection->addReactor(mWatches.back().get());
        // Parameters that are there already get an id but no kAdded change, so undo does not take
        // them away.
        for (ZrParameter* parameter : collection->getParameters())
            if (parameter && !mIds.count(Key{parameter}))
                bind(track(collection), parameter);
    }

    void collectionToBeUnregistered(ZrParameterCollection* collection) override {
        if (watchOf(collection) == mWatches.end())
            return;
        unwatch(collection);
        clear(); // every step may refer to the collection's parameters
    }

    // A group collection that is no longer registered may be destroyed.
    void groupCollectionRegistered(ZrParameterGroupCollection* groups) override {
        forgetGroupsBut(groups);
    }
    void groupCollectionToBeUnregistered(ZrParameterGroupCollection*) override {
        forgetGroupsBut(nullptr);
    }

    void added(ZrParameterCollection* collection, ZrParameter* parameter) {
        if (!parameter || mIds.count(Key{parameter}))
            return;
        if (mReplaying) {
            // A parameter that a replay brings back: bound to its old id afterwards.
            parameter->addReactor(this);
            return;
        }
        const std::size_t id = track(collection);
        bind(id, parameter);
        Change change(Kind::kAdded, id);
        change.collection = collection;
        record(std::move(change));
    }

    void toBeDeleted(ZrParameterCollection* collection, const ZrArray<ZrParameter*>& parameters) {
        for (ZrParameter* parameter : parameters) {
            auto it = mIds.find(Key{parameter});
            if (it == mIds.end())
                continue;
            const std::size_t id = it->second;
            // The state is captured now, while the parameter still exists. In a replay the step
            // holds the change already, but the id must let go of its object all the same.
            if (!mReplaying) {
                Change change(Kind::kDeleted, id);
                change.record =
                    ZrParameterRecords::capture(*parameter, mManager.getActiveGroupCollection());
                change.collection = collection;
                record(std::move(change));
            }
            // Both links go. A new parameter may get the same address, and with the old key left
            // in the map added() would take it for a known one and ignore it.
            mTracked[id].live = nullptr;
            mIds.erase(it);
        }
    }

    void nameToBeChanged(ZrParameter* parameter, const ZrString&) override {
        // The parameter still has its old name at this point; textChanged() takes it from here as
        // the old side.
        if (Tracked* tracked = trackedOf(parameter))
            tracked->pendingText = parameter->getName();
    }
    void nameChanged(ZrParameter* parameter, const ZrString& newName) override {
        textChanged(Kind::kName, parameter, newName);
    }
    void expressionToBeChanged(ZrParameter* parameter, const ZrString&) override {
        if (Tracked* tracked = trackedOf(parameter))
            tracked->pendingText = parameter->getExpression();
    }
    void expressionChanged(ZrParameter* parameter, const ZrString& newExpression) override {
        textChanged(Kind::kExpression, parameter, newExpression);
    }
    void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty* property) override {
        if (Tracked* tracked = trackedOf(parameter))
            tracked->pendingValue = property->value();
    }
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property) override {
        if (Tracked* tracked = trackedOf(parameter)) {
            Change change(Kind::kProperty, mIds[Key{parameter}]);
            change.property = property->getName();
            change.oldValue = tracked->pendingValue;
            change.newValue = property->value();
            record(std::move(change));
        }
    }
    // The call brings the new indexes only, so the old ones come from the journal's copy. That
    // copy is updated even when record() drops the change, in a replay or a quiet edit, so that
    // the next change starts from the right set.
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>& indexes) override {
        if (Tracked* tracked = trackedOf(parameter)) {
            Change change(Kind::kGroups, mIds[Key{parameter}]);
            change.oldGroups = tracked->groups;
            change.newGroups.assign(indexes.begin(), indexes.end());
            tracked->groups = change.newGroups;
            record(std::move(change));
        }
    }

    // ---- bookkeeping

    std::vector<std::unique_ptr<CollectionWatch>>::iterator
    watchOf(const ZrParameterCollection* collection) {
        return std::find_if(mWatches.begin(), mWatches.end(), [collection](const auto& watch) {
            return watch->collection == collection;
        });
    }

    // Expects a collection that is being watched; the callers see to that. The reactor is taken
    // off before the erase, which destroys it.
    void unwatch(ZrParameterCollection* collection) {
        auto watch = watchOf(collection);
        collection->removeReactor(watch->get());
        mWatches.erase(watch);
        // The entries stay, since an id is a position in `mTracked`; only the objects are let go.
        for (Tracked& tracked : mTracked)
            if (tracked.collection == collection && tracked.live) {
                tracked.live->removeReactor(this);
                mIds.erase(Key{tracked.live});
                tracked.live = nullptr;
            }
    }

    // Ids are positions in a vector that only grows, so none is used twice. The new id has no
    // object until bind() gives it one.
    std::size_t track(ZrParameterCollection* collection) {
        mTracked.push_back({nullptr, collection, {}, {}, {}});
        return mTracked.size() - 1;
    }

    // Serves a new parameter and one that a replay has recreated. With the latter the old id
    // points to the new object, so the other steps that name the id reach it.
    void bind(std::size_t id, ZrParameter* parameter) {
        parameter->addReactor(this);
        mIds[Key{parameter}] = id;
        mTracked[id].live = parameter;
        mTracked[id].groups = groupsOf(*parameter);
    }

    // Null for a parameter without an id. The pointer leads into a vector, so it must not be kept
    // across a call of track().
    Tracked* trackedOf(const ZrParameter* parameter) {
        auto it = mIds.find(Key{parameter});
        return it == mIds.end() ? nullptr : &mTracked[it->second];
    }

    void textChanged(Kind kind, ZrParameter* parameter, const ZrString& newText) {
        if (Tracked* tracked = trackedOf(parameter)) {
            Change change(kind, mIds[Key{parameter}]);
            change.oldText = tracked->pendingText;
            change.newText = newText;
            record(std::move(change));
        }
    }

    // Recorded changes all pass through here. Outside a step the change is committed at once and
    // becomes a step of its own.
    void record(Change change) {
        if (mReplaying || mQuiet)
            return;
        mOpen.push_back(std::move(change));
        if (mDepth == 0)
            commit();
    }

    // A parameter added in a step is recorded whole as it stands at the step's
    // end, and one added and deleted again leaves nothing.
    void commit() {
        // Two passes, as a change can be judged only when it is known what else befell its
        // parameter in the step. Adding P and then setting its expression leaves one kAdded
        // change, whose record holds the expression; adding and deleting P leaves none.
        std::vector<bool> added(mTracked.size()), deleted(mTracked.size());
        for (const Change& change : mOpen) {
            if (change.kind == Kind::kAdded)
                added[change.id] = true;
            else if (change.kind == Kind::kDeleted)
                deleted[change.id] = true;
        }
        Step step;
        for (Change& change : mOpen) {
            if (change.id == kNoParameter || !added[change.id]) {
                step.push_back(std::move(change));
            } else if (change.kind == Kind::kAdded && !deleted[change.id]) {
                // `live` is set here, because the id was added in this step and not deleted again.
                change.record = ZrParameterRecords::capture(*mTracked[change.id].live,
                                                            mManager.getActiveGroupCollection());
                step.push_back(std::move(change));
            }
        }
        mOpen.clear();
        // A step that came to nothing also leaves the redo stack alone.
        if (step.empty())
            return;
        mUndo.push_back(std::move(step));
        if (mUndo.size() > ZrParameterJournal::kMaxSteps)
            mUndo.pop_front();
        // The undone steps started from a state that the new edit has replaced, so they can no
        // longer be applied.
        mRedo.clear();
    }

    // ---- replaying

    void apply(Change& change, bool undo, std::vector<ZrRefusedItem>& refused) {
        if (change.id == kNoParameter) {
            applyGroup(change, undo, refused);
            return;
        }
        // Undoing a deletion and redoing an addition both need a new object. These come first,
        // because their id has no live parameter yet and would be refused below.
        const bool creates = change.kind == (undo ? Kind::kDeleted : Kind::kAdded);
        if (creates) {
            bringBack(change, refused);
            return;
        }
        // Null when, for example, bringBack() could not recreate the parameter earlier. The change
        // is then reported, and the rest of the step goes on.
        ZrParameter* parameter = mTracked[change.id].live;
        if (!parameter) {
            refused.push_back({change.record.name, L"parameter", Zrk::statusInvalidInput});
            return;
        }
        const ZrString name = parameter->getName();
        switch (change.kind) {
        case Kind::kName:
            note(refused, name, L"name",
                 parameter->setName(undo ? change.oldText : change.newText));
            break;
        case Kind::kExpression:
            note(refused, name, L"expression",
                 parameter->setExpression(undo ? change.oldText : change.newText));
            break;
        case Kind::kProperty:
            note(refused, name, change.property,
                 parameter->setProperty(
                     ZrValueProperty(change.property, undo ? change.oldValue : change.newValue)));
            break;
        case Kind::kGroups:
            moveGroups(*parameter, undo ? change.oldGroups : change.newGroups, refused);
            break;
        case Kind::kDescription:
            note(refused, name, L"description",
                 parameter->setDescription(undo ? change.oldText : change.newText));
            break;
        // What is left is undoing kAdded or redoing kDeleted, and both delete the parameter.
        default:
            remove(change.id, refused);
            break;
        }
    }

    static void note(std::vector<ZrRefusedItem>& refused, const ZrString& parameter,
                     const ZrString& item, Zrk::ErrorStatus status) {
        if (status != Zrk::statusOk)
            refused.push_back({parameter, item, status});
    }

    void moveGroups(ZrParameter& parameter, const std::vector<short>& wanted,
                    std::vector<ZrRefusedItem>& refused) {
        // With indexes 1 and 3 held and 3 and 5 wanted, the parameter leaves 1 and is then added
        // to 3 and 5.
        for (short index : groupsOf(parameter))
            if (std::find(wanted.begin(), wanted.end(), index) == wanted.end())
                note(refused, parameter.getName(), L"groups", parameter.removeFromGroup(index));
        for (short index : wanted)
            note(refused, parameter.getName(), L"groups", parameter.addToGroup(index));
    }

    void remove(std::size_t id, std::vector<ZrRefusedItem>& refused) {
        ZrParameter* parameter = mTracked[id].live;
        // Copied first, as the parameter may be destroyed by the deletion.
        const ZrString name = parameter->getName();
        ZrArray<ZrParameter*> doomed;
        doomed.append(parameter);
        mManager.deleteParameters(doomed);
        // toBeDeleted() runs within the call above and sets `live` to null, so a pointer that is
        // still there means that the parameter stayed.
        if (mTracked[id].live) // the collection's deletion check kept it
            refused.push_back({name, L"delete", Zrk::statusNotApplicable});
    }

    void bringBack(const Change& change, std::vector<ZrRefusedItem>& refused) {
        // recreate() is given the manager and no collection, so the collection that held the
        // parameter is made the active one for the call.
        ActiveFor active(mManager, change.collection);
        if (ZrParameter* parameter = ZrParameterRecords::recreate(mManager, change.record, refused))
            bind(change.id, parameter);
    }

    // ---- group names

    static Change groupChange(Kind kind, ZrParameterGroupCollection& groups,
                              const ZrString& oldName, const ZrString& newName) {
        // This id sends the change to applyGroup() and keeps commit() from using it as a position
        // in its tables.
        Change change(kind, kNoParameter);
        change.groups = &groups;
        change.oldText = oldName;
        change.newText = newName;
        return change;
    }

    // Where rejoin() is called, the edit itself is one of its arguments: it is done before
    // rejoin() starts, which then sees its status.
    void applyGroup(Change& change, bool undo, std::vector<ZrRefusedItem>& refused) {
        ZrParameterGroupCollection& groups = *change.groups;
        const ZrString& oldName = change.oldText;
        const ZrString& newName = change.newText;
        switch (change.kind) {
        case Kind::kGroupAdded:
            if (undo)
                dropGroup(change, newName, refused);
            else
                rejoin(change, newName, groups.addParameterGroup(newName), refused);
            break;
        case Kind::kGroupDeleted:
            if (undo)
                rejoin(change, oldName, groups.addParameterGroup(oldName), refused);
            else
                dropGroup(change, oldName, refused);
            break;
        default:
            if (undo && !change.renamesListed)
                dropGroup(change, newName, refused);
            else if (isListed(groups, undo ? oldName : newName)) // renaming would do nothing
                note(refused, ZrString(), groupItem(undo ? newName : oldName),
                     Zrk::statusInvalidInput);
            else if (undo)
                rejoin(change, oldName, groups.renameParameterGroup(newName, oldName), refused);
            else
                rejoin(change, newName, groups.renameParameterGroup(oldName, newName), refused);
            break;
        }
    }

    // Deletes a group; once it is gone, the parameters that held its index leave it,
    // and the change keeps them to bring them back.
    Zrk::ErrorStatus removeGroup(Change& change, const ZrString& name,
                                 std::vector<ZrRefusedItem>& refused) {
        // Index and members are gathered while the name is still listed. Without an index the loop
        // does not run, so `members` stays empty and the index is not read below.
        const std::optional<short> index = indexOf(*change.groups, name);
        std::vector<std::size_t> members;
        for (std::size_t id = 0; id < mTracked.size() && index; ++id) {
            const ZrParameter* live = mTracked[id].live;
            if (live) {
                const std::vector<short> held = groupsOf(*live);
                if (std::find(held.begin(), held.end(), *index) != held.end())
                    members.push_back(id);
            }
        }
        // The group goes first: if the collection refuses, no member has left yet and `change` is
        // as it was.
        const Zrk::ErrorStatus status = change.groups->deleteParameterGroup(name);
        if (status != Zrk::statusOk)
            return status;
        change.index = index;
        change.members = members;
        for (std::size_t id : members)
            if (ZrParameter* member = mTracked[id].live)
                note(refused, member->getName(), groupItem(name), member->removeFromGroup(*index));
        return status;
    }

    void dropGroup(Change& change, const ZrString& name, std::vector<ZrRefusedItem>& refused) {
        note(refused, ZrString(), groupItem(name), removeGroup(change, name, refused));
    }

    // After a group came back under `name` (answered `status`): its steps follow the
    // index it has now, and the members it had join it again.
    void rejoin(Change& change, const ZrString& name, Zrk::ErrorStatus status,
                std::vector<ZrRefusedItem>& refused) {
        note(refused, ZrString(), groupItem(name), status);
        if (status != Zrk::statusOk)
            return;
        const std::optional<short> now = indexOf(*change.groups, name);
        // If the group had index 4 and came back with 7, a step that lists the indexes 2 and 4
        // must now list 2 and 7, or replaying it would put parameters into the wrong group.
        if (now && change.index && *now != *change.index)
            renumber(*change.groups, *change.index, *now);
        change.index = now;
        // Members are kept as ids, so one that was deleted and brought back in between joins too.
        // Only removeGroup() fills the list; after a plain rename it is empty and just the index
        // is followed.
        for (std::size_t id : change.members)
            if (ZrParameter* member = mTracked[id].live; member && now)
                note(refused, member->getName(), groupItem(name), member->addToGroup(*now));
    }

    // The plug-in numbered a returning group anew: every step that knew it by its
    // old index knows it by the new one.
    void renumber(const ZrParameterGroupCollection& groups, short from, short to) {
        // An empty index never equals `from`, so a change without one stays as it is.
        auto fix = [&](Step& step) {
            for (Change& change : step) {
                std::replace(change.oldGroups.begin(), change.oldGroups.end(), from, to);
                std::replace(change.newGroups.begin(), change.newGroups.end(), from, to);
                if (change.groups == &groups && change.index == from)
                    change.index = to;
            }
        };
        for (Step& step : mUndo)
            fix(step);
        for (Step& step : mRedo)
            fix(step);
        fix(mOpen);
        if (mpReplayed)
            fix(*mpReplayed);
    }

    // Changes hold plain pointers to their group collection. A single one that points to a
    // collection other than `kept` drops the whole history, not just its step; when `kept` is
    // null, any group change does.
    void forgetGroupsBut(const ZrParameterGroupCollection* kept) {
        auto names = [kept](const Step& step) {
            return std::any_of(step.begin(), step.end(), [kept](const Change& change) {
                return change.groups && change.groups != kept;
            });
        };
        if (std::any_of(mUndo.begin(), mUndo.end(), names) ||
            std::any_of(mRedo.begin(), mRedo.end(), names) || names(mOpen))
            clear();
    }

    ZrParameterManager& mManager;
    std::vector<std::unique_ptr<CollectionWatch>> mWatches;
    std::vector<Tracked> mTracked; // by id
    // Holds bound parameters only; a deleted one leaves the map but keeps its place in `mTracked`.
    std::map<Key, std::size_t> mIds;
    // In both stacks the newest step is at the back. commit() drops the oldest from the front once
    // there are more than kMaxSteps.
    std::deque<Step> mUndo;
    std::deque<Step> mRedo;
    // Changes not yet committed. Outside a step it is emptied again with each edit.
    Step mOpen;
    Step* mpReplayed = nullptr; // the step undo() or redo() is taking, out of both stacks
    int mDepth = 0;
    bool mReplaying = false;
    bool mQuiet = false; // the journal's own edit: what reactors tell is part of it
};

// Recording starts here: the watcher adds its reactors while it is built.
ZrParameterJournal::ZrParameterJournal(ZrParameterManager& manager)
    : mpWatcher(std::make_unique<Watcher>(manager)) {}

// Defined in this file because destroying the watcher needs its complete type.
ZrParameterJournal::~ZrParameterJournal() = default;

void ZrParameterJournal::beginStep() {
    mpWatcher->beginStep();
}

void ZrParameterJournal::endStep() {
    mpWatcher->endStep();
}

// Tells only that a step is there; undo() still refuses while a step is open.
bool ZrParameterJournal::canUndo() const {
    return mpWatcher->undoCount() > 0;
}

bool ZrParameterJournal::canRedo() const {
    return mpWatcher->redoCount() > 0;
}

std::size_t ZrParameterJournal::undoCount() const {
    return mpWatcher->undoCount();
}

std::size_t ZrParameterJournal::redoCount() const {
    return mpWatcher->redoCount();
}

Zrk::ErrorStatus ZrParameterJournal::undo(std::vector<ZrRefusedItem>& refused) {
    return mpWatcher->replay(true, refused);
}

Zrk::ErrorStatus ZrParameterJournal::redo(std::vector<ZrRefusedItem>& refused) {
    return mpWatcher->replay(false, refused);
}

void ZrParameterJournal::clear() {
    mpWatcher->clear();
}

// An addition made directly on the group collection does not reach the journal; it has to come
// through here to be undone.
Zrk::ErrorStatus ZrParameterJournal::addGroup(ZrParameterGroupCollection& groups,
                                              const ZrString& name) {
    return mpWatcher->addGroup(groups, name);
}

Zrk::ErrorStatus ZrParameterJournal::deleteGroup(ZrParameterGroupCollection& groups,
                                                 const ZrString& name) {
    return mpWatcher->deleteGroup(groups, name);
}

Zrk::ErrorStatus ZrParameterJournal::renameGroup(ZrParameterGroupCollection& groups,
                                                 const ZrString& oldName, const ZrString& newName) {
    return mpWatcher->renameGroup(groups, oldName, newName);
}

// As with the group names, no reactor call reports this edit, so one made on the parameter itself
// is not recorded.
Zrk::ErrorStatus ZrParameterJournal::setDescription(ZrParameter& parameter,
                                                    const ZrString& description) {
    return mpWatcher->setDescription(parameter, description);
}
