// SampleGroupCollection.cpp - the sample plug-in's group collection.
#include "SampleGroupCollection.h"

#include "SampleText.h"

namespace Sample {

namespace {

// The framework's group hooks carry no message, so a refusal is shown here.
Zrk::ErrorStatus refuse(const std::string& message) {
    ZrApParameterManagerESW::instance()->showErrorTaskDialog(
        Zrk::statusNotApplicable, ZrString::fromUtf8(message), ZrString());
    return Zrk::statusNotApplicable;
}

const char* const kReserved = "\"All\" is reserved for the unfiltered view.";
const char* const kControl = "A group name may not hold control characters.";

// Built from the explicit length, so names that differ only after an embedded NUL get different
// keys.
std::wstring key(const ZrString& name) {
    return std::wstring(name.kwszPtr(), static_cast<std::size_t>(name.length()));
}

} // namespace

// An unknown name leaves `index` as the caller set it, so the status has to be checked before the
// index is used.
Zrk::ErrorStatus UserGroupCollection::getGroupNameIndex(const ZrString& name, short& index) const {
    auto it = mIndexes.find(key(name));
    if (it == mIndexes.end())
        return Zrk::statusInvalidInput;
    index = it->second;
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::addParameterGroupInternal(const ZrString& name) {
    if (name.compare(L"All") == 0)
        return refuse(kReserved);
    if (hasControlCharacter(name))
        return refuse(kControl);
    mIndexes[key(name)] = mNextIndex++;
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::deleteParameterGroupInternal(const ZrString& name) {
    short index = -1;
    // A name that is not in the map counts as deleted already: success, and no dialog.
    if (getGroupNameIndex(name, index) != Zrk::statusOk)
        return Zrk::statusOk;
    ZrArray<ZrParameter*> parameters;
    ZrParameterManager::getInstance().getParameters(parameters);
    ZrArray<short> groups;
    // Parameters record their groups by index, not by name, so membership is tested with the index
    // looked up above. One member is enough to refuse, and the map is still untouched at that
    // point.
    for (const ZrParameter* parameter : parameters)
        if (parameter->getGroupNameIndexes(groups) == Zrk::statusOk && groups.contains(index))
            return refuse(quoted(name) + " still has parameters.");
    // The counter is not lowered here: with groups 1 and 2, deleting the second makes the next new
    // group 3, not 2 again.
    mIndexes.erase(key(name));
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserGroupCollection::renameParameterGroupInternal(const ZrString& oldName,
                                                                   const ZrString& newName) {
    if (newName.compare(L"All") == 0)
        return refuse(kReserved);
    if (hasControlCharacter(newName))
        return refuse(kControl);
    auto it = mIndexes.find(key(oldName));
    // The index moves to the new name, so parameters that hold it stay in the group without being
    // touched. An old name that is not known gets a fresh index instead.
    const short index = it == mIndexes.end() ? mNextIndex++ : it->second;
    // Erasing comes before storing so that a rename to the same name works; the other way round
    // would remove the entry just written.
    if (it != mIndexes.end())
        mIndexes.erase(it);
    mIndexes[key(newName)] = index;
    return Zrk::statusOk;
}

} // namespace Sample
