// ZrParameterGroupCollection.cpp - the abstract list of parameter group names.
#include <zrparameter/collections/ZrParameterGroupCollection.h>

#include <zrparameter/palette/ZrApParameterManagerESW.h>

// Edits one ordered list of names under the control of a derived class. An addition, deletion or
// rename first rejects empty names, then may answer statusOk early from what the list holds, and
// only then asks the matching hook. The list changes after the hook returns statusOk; any other
// status goes back to the caller with the list untouched. Replacing the whole list bypasses these
// checks.
ZrParameterGroupCollection::ZrParameterGroupCollection() = default;

ZrParameterGroupCollection::ZrParameterGroupCollection(const ZrParameterGroupCollection& other) =
    default;

ZrParameterGroupCollection&
ZrParameterGroupCollection::operator=(const ZrParameterGroupCollection& other) = default;

ZrParameterGroupCollection::~ZrParameterGroupCollection() = default;

Zrk::ErrorStatus ZrParameterGroupCollection::getParameterGroups(ZrArray<ZrString>& groups) const {
    groups = mParameterGroups;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameterGroupCollection::addParameterGroup(const ZrString& name) {
    if (name.isEmpty())
        return Zrk::statusInvalidInput;
    // A repeated addition succeeds without reaching the hook, so the hook sees only names not yet
    // listed.
    if (mParameterGroups.contains(name))
        return Zrk::statusOk;
    const Zrk::ErrorStatus verdict = addParameterGroupInternal(name);
    if (verdict != Zrk::statusOk)
        return verdict;
    mParameterGroups.append(name);
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrParameterGroupCollection::deleteParameterGroup(const ZrString& name) {
    if (name.isEmpty())
        return Zrk::statusInvalidInput;
    if (!mParameterGroups.contains(name))
        return Zrk::statusOk;
    // While the hook runs, getParameterGroups still reports the name.
    const Zrk::ErrorStatus verdict = deleteParameterGroupInternal(name);
    if (verdict != Zrk::statusOk)
        return verdict;
    mParameterGroups.remove(name);
    return Zrk::statusOk;
}

// A renamed group moves to the end of the list; an old name that is not listed
// makes the rename an addition.
Zrk::ErrorStatus ZrParameterGroupCollection::renameParameterGroup(const ZrString& oldName,
                                                                  const ZrString& newName) {
    // Without the comparison, renaming a listed group to itself would pass the next check and
    // return statusOk.
    if (oldName.isEmpty() || newName.isEmpty() || oldName.compare(newName) == 0)
        return Zrk::statusInvalidInput;
    if (mParameterGroups.contains(newName))
        return Zrk::statusOk;
    const Zrk::ErrorStatus verdict = renameParameterGroupInternal(oldName, newName);
    if (verdict != Zrk::statusOk)
        return verdict;
    // With A, B, C listed, renaming A to D leaves B, C, D.
    mParameterGroups.remove(oldName);
    mParameterGroups.append(newName);
    return Zrk::statusOk;
}

Zrk::ErrorStatus
ZrParameterGroupCollection::setParameterGroupsInternal(const ZrArray<ZrString>& groups) {
    mParameterGroups = groups;
    // Called after the assignment, so that a palette reading the groups back through this object
    // gets the new names.
    ZrApParameterManagerESW::instance()->repopulateGroupDataInUI(this);
    return Zrk::statusOk;
}
