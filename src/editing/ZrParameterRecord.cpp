// ZrParameterRecord.cpp - records of parameters and collections, and putting them back.
#include <zrparameter/editing/ZrParameterRecord.h>

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/model/ZrValueProperty.h>

#include <algorithm>
#include <utility>

namespace {

// Each group name with the index the group collection gives it.
std::vector<std::pair<ZrString, short>> namedIndexes(const ZrParameterGroupCollection* groups) {
    // Names whose lookup fails are dropped, so an index may end up with no name in this list;
    // capture and the index form of groupItem both handle that case. A null collection gives an
    // empty list, which makes every index count as unnamed.
    std::vector<std::pair<ZrString, short>> named;
    if (!groups)
        return named;
    ZrArray<ZrString> names;
    groups->getParameterGroups(names);
    for (const ZrString& name : names) {
        short index = -1;
        if (groups->getGroupNameIndex(name, index) == Zrk::statusOk)
            named.emplace_back(name, index);
    }
    return named;
}

// Releases the palette's update lock however the plug-in's code leaves.
class UpdateLock {
public:
    // The lock is a plain on/off switch here: the destructor sets it to false whatever it was
    // before. Two of these alive at once on one manager would therefore unlock at the end of the
    // inner one.
    explicit UpdateLock(ZrParameterManager& manager) : mManager(manager) {
        mManager.setESWUpdateLock(true);
    }
    ~UpdateLock() { mManager.setESWUpdateLock(false); }
    // A copy would switch the lock off a second time, possibly while the first holder still needs
    // it.
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    // Held by reference, so the manager must outlive this object.
    ZrParameterManager& mManager;
};

// A successful status adds nothing, so callers can pass a call's result straight in as the last
// argument. Failures pile up in `refused` and the restore goes on with the next item.
void check(std::vector<ZrRefusedItem>& refused, const ZrString& parameter, const ZrString& item,
           Zrk::ErrorStatus status) {
    if (status != Zrk::statusOk)
        refused.push_back({parameter, item, status});
}

ZrString groupItem(const ZrString& name) {
    return ZrString::fromUtf8("group " + name.toUtf8());
}

// The indexes a record's memberships stand for; names without one are refused.
std::vector<short> wantedGroups(const ZrParameterRecord& record,
                                const ZrParameterGroupCollection* groups,
                                std::vector<ZrRefusedItem>& refused) {
    // Indexes that had no name at capture time are taken over as they are, without being looked up
    // in `groups`.
    std::vector<short> wanted(record.unnamedGroups);
    for (const ZrString& name : record.groups) {
        short index = -1;
        if (!groups)
            check(refused, record.name, groupItem(name), Zrk::statusNotApplicable);
        else if (groups->getGroupNameIndex(name, index) == Zrk::statusOk)
            wanted.push_back(index);
        else
            check(refused, record.name, groupItem(name), Zrk::statusInvalidInput);
    }
    return wanted;
}

// "group NAME", or "group #INDEX" for an index that no name stands for.
ZrString groupItem(short index, const std::vector<std::pair<ZrString, short>>& named) {
    // Takes the name list ready-made because restoreGroups labels several indexes in one run and
    // would otherwise query the collection for each.
    for (const auto& [name, known] : named)
        if (known == index)
            return groupItem(name);
    return ZrString::fromUtf8("group #" + std::to_string(index));
}

// Makes the memberships match the record by difference. With wanted {1, 3} and current {1, 2},
// index 2 is removed first, then 1 and 3 are both passed to addToGroup.
void restoreGroups(ZrParameter& parameter, const ZrParameterRecord& record,
                   const ZrParameterGroupCollection* groups, std::vector<ZrRefusedItem>& refused) {
    const std::vector<short> wanted = wantedGroups(record, groups, refused);
    const auto named = namedIndexes(groups);
    // The memberships are read into a local array before anything changes, so the removals below
    // don't alter the list being walked.
    ZrArray<short> current;
    parameter.getGroupNameIndexes(current);
    for (short index : current)
        if (std::find(wanted.begin(), wanted.end(), index) == wanted.end())
            check(refused, record.name, groupItem(index, named), parameter.removeFromGroup(index));
    for (short index : wanted)
        check(refused, record.name, groupItem(index, named), parameter.addToGroup(index));
}

// Writes only properties the parameter already has; a recorded one it lacks is reported as refused
// rather than created. Equal values are skipped, so setProperty runs only for real differences.
// Properties the record doesn't mention keep their values.
void restoreProperties(ZrParameter& parameter, const ZrParameterRecord& record,
                       std::vector<ZrRefusedItem>& refused) {
    for (const ZrPropertyRecord& property : record.properties) {
        const ZrParameterProperty* current = parameter.getProperty(property.name.kwszPtr());
        if (!current)
            check(refused, record.name, property.name, Zrk::statusNoSuchProperty);
        else if (current->value() != property.value)
            check(refused, record.name, property.name,
                  parameter.setProperty(ZrValueProperty(property.name, property.value)));
    }
}

// The first match in collection order wins, and null entries are skipped. Returns null when no
// parameter has the name.
ZrParameter* findByName(const ZrParameterCollection& collection, const ZrString& name) {
    for (ZrParameter* parameter : collection.getParameters())
        if (parameter && parameter->getName().compare(name) == 0)
            return parameter;
    return nullptr;
}

// A new parameter of the active collection with `name`; null when the plug-in
// refuses to make it or to name it (the unnamed one is deleted again).
ZrParameter* makeNamed(ZrParameterManager& manager, const ZrString& name,
                       std::vector<ZrRefusedItem>& refused) {
    ZrParameter* parameter = nullptr;
    Zrk::ErrorStatus status = manager.createParameter(parameter);
    // Success without an object is turned into an error here, so that the steps below can rely on
    // a non-null pointer.
    if (status == Zrk::statusOk && !parameter)
        status = Zrk::statusNullItem;
    if (status == Zrk::statusOk)
        status = manager.addParameter(parameter);
    if (status != Zrk::statusOk) {
        // The item text "parameter" marks that the whole parameter could not be made, as against
        // "name" further down, where it was made but refused its name.
        check(refused, name, L"parameter", status);
        return nullptr;
    }
    status = parameter->setName(name);
    if (status != Zrk::statusOk) {
        check(refused, name, L"name", status);
        // deleteParameters takes an array, so the single parameter is wrapped in one. It must go
        // because it has already been added to the collection.
        ZrArray<ZrParameter*> discard;
        discard.append(parameter);
        manager.deleteParameters(discard);
        return nullptr;
    }
    return parameter;
}

} // namespace

namespace ZrParameterRecords {

// Memberships are stored by name where possible, since a name can be looked up again in a
// collection that numbers its groups differently. With named {("A", 0)} and indexes {0, 5}, the
// record gets groups {"A"} and unnamedGroups {5}.
ZrParameterRecord capture(const ZrParameter& parameter, const ZrParameterGroupCollection* groups) {
    ZrParameterRecord record;
    record.name = parameter.getName();
    record.expression = parameter.getExpression();
    // An unreadable description is recorded as empty, and restore leaves the description alone
    // when the recorded one is empty.
    if (parameter.getDescription(record.description) != Zrk::statusOk)
        record.description = ZrString();
    for (const ZrParameterProperty* property : parameter.getProperties())
        if (property)
            record.properties.push_back({property->getName(), property->value()});
    const auto named = namedIndexes(groups);
    ZrArray<short> indexes;
    parameter.getGroupNameIndexes(indexes);
    for (short index : indexes) {
        auto it = std::find_if(named.begin(), named.end(),
                               [index](const auto& entry) { return entry.second == index; });
        if (it != named.end())
            record.groups.push_back(it->first);
        else
            record.unnamedGroups.push_back(index);
    }
    return record;
}

// Records the collection's full group list as well as each parameter's memberships, so groups
// without members are kept too. With null `groups` the list stays empty and memberships are
// recorded as bare indexes.
ZrCollectionRecord capture(const ZrParameterCollection& collection,
                           const ZrParameterGroupCollection* groups) {
    ZrCollectionRecord record;
    record.name = collection.collectionName();
    if (groups) {
        ZrArray<ZrString> names;
        groups->getParameterGroups(names);
        record.groups.assign(names.begin(), names.end());
    }
    for (const ZrParameter* parameter : collection.getParameters())
        if (parameter)
            record.parameters.push_back(capture(*parameter, groups));
    return record;
}

// Each part is tried on its own: a refused expression, for instance, still lets the description,
// properties and groups be restored. Callers learn of partial failure only through `refused`.
void restore(ZrParameter& parameter, const ZrParameterRecord& record,
             ZrParameterGroupCollection* groups, std::vector<ZrRefusedItem>& refused,
             bool withName) {
    // recreate and openInto pass false because their parameter was found or made under the
    // recorded name already.
    if (withName)
        check(refused, record.name, L"name", parameter.setName(record.name));
    check(refused, record.name, L"expression", parameter.setExpression(record.expression));
    ZrString description;
    // Writes only when the current text can't be read or differs from the recorded one.
    if (!record.description.isEmpty() && (parameter.getDescription(description) != Zrk::statusOk ||
                                          description.compare(record.description) != 0))
        check(refused, record.name, L"description", parameter.setDescription(record.description));
    restoreProperties(parameter, record, refused);
    restoreGroups(parameter, record, groups, refused);
}

// Returns null only when the parameter could not be made or named. A non-null result may still
// have refused parts, so `refused` has to be looked at as well.
ZrParameter* recreate(ZrParameterManager& manager, const ZrParameterRecord& record,
                      std::vector<ZrRefusedItem>& refused) {
    ZrParameter* parameter = makeNamed(manager, record.name, refused);
    if (parameter)
        restore(*parameter, record, manager.getActiveGroupCollection(), refused, false);
    return parameter;
}

// Brings a recorded collection into the active one: existing parameters with a recorded name are
// overwritten, missing ones are made, and others are left in place. The only error returned is the
// lack of an active collection; a return of statusOk can still come with entries in `refused`.
Zrk::ErrorStatus openInto(ZrParameterManager& manager, const ZrCollectionRecord& record,
                          std::vector<ZrRefusedItem>& refused) {
    const ZrParameterCollection* collection = manager.getActiveCollection();
    if (!collection)
        return Zrk::statusNoActiveCollection;
    // Taken after the early return, so the lock is touched only when there is work to do. It lasts
    // to the end of the function.
    UpdateLock lock(manager);
    ZrParameterGroupCollection* groups = manager.getActiveGroupCollection();
    // Groups come before parameters because restoreGroups looks up their indexes by name and
    // refuses names it can't find. These refusals carry an empty parameter name, as they belong to
    // no single parameter.
    for (const ZrString& name : record.groups)
        check(refused, ZrString(), groupItem(name),
              groups ? groups->addParameterGroup(name) : Zrk::statusNotApplicable);

    // Two passes: every parameter exists before any expression is set. If the record lists A = B *
    // 2 ahead of B, setting A at once would refer to a parameter not made yet. The entry pointers
    // point into `record.parameters`, which stays unchanged during the call.
    std::vector<std::pair<ZrParameter*, const ZrParameterRecord*>> targets;
    for (const ZrParameterRecord& entry : record.parameters) {
        ZrParameter* target = findByName(*collection, entry.name);
        if (!target)
            target = makeNamed(manager, entry.name, refused);
        // A parameter that could not be made was reported by makeNamed already, so it is just left
        // out of the second pass.
        if (target)
            targets.emplace_back(target, &entry);
    }
    for (const auto& [target, entry] : targets)
        restore(*target, *entry, groups, refused, false);
    return Zrk::statusOk;
}

} // namespace ZrParameterRecords
