// SampleParameter.cpp - the sample plug-in's user parameter.
#include "SampleParameter.h"

#include "SampleCollection.h"
#include "SampleProperty.h"
#include "SampleText.h"

namespace Sample {

namespace {

// Groups are for sorting the palette; more than two per parameter stops helping.
constexpr int kMaxGroups = 2;

} // namespace

UserParameter::UserParameter(UserCollection& owner)
    : ZrExpressionParameter(&owner, owner.expressions()) {
    addProperty(new TextProperty(kNote, ZrString()));
    addProperty(new TextProperty(kOrigin, L"User", true));
}

Zrk::ErrorStatus UserParameter::getHighlightObjectId(ZrDbObjectId& id) {
    id.setNull(); // user parameters stand for no drawing object
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::getDescription(ZrString& description) const {
    description = mDescription;
    return Zrk::statusOk;
}

// The description has no change protocol of its own; the palettes redraw the
// row when they hear that the parameter was modified.
Zrk::ErrorStatus UserParameter::setDescription(const ZrString& description) {
    if (description.compare(mDescription) != 0) {
        mDescription = description;
        notifyParameterModified();
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::getTypeName(ZrString& typeName) const {
    typeName = L"User";
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::addToGroup(const short& index, ZrString& errorMessage) {
    if (groupNameIndexes().length() >= kMaxGroups) {
        errorMessage = ZrString::fromUtf8(quoted(getName()) + " is in " +
                                          std::to_string(kMaxGroups) + " groups already.");
        return Zrk::statusNotApplicable;
    }
    ZrParameterGroupCollection* groups =
        ZrParameterManager::getInstance().getActiveGroupCollection();
    ZrArray<ZrString> names;
    if (groups)
        groups->getParameterGroups(names);
    for (const ZrString& name : names) {
        short known = -1;
        if (groups->getGroupNameIndex(name, known) == Zrk::statusOk && known == index)
            return Zrk::statusOk;
    }
    errorMessage = ZrString::fromUtf8("No group has the index " + std::to_string(index) + ".");
    return Zrk::statusInvalidInput;
}

Zrk::ErrorStatus UserParameter::removeFromGroup(const short&, ZrString&) {
    return Zrk::statusOk;
}

} // namespace Sample
