// SampleParameter.cpp - the sample plug-in's user parameter.
#include "SampleParameter.h"

#include "SampleCollection.h"
#include "SampleExpression.h"
#include "SampleProperty.h"
#include "SampleText.h"

namespace Sample {

namespace {

// Groups are for sorting the palette; more than two per parameter stops helping.
constexpr int kMaxGroups = 2;

ZrString concat(const std::string& a, const char* b) {
    return ZrString::fromUtf8(a + b);
}

} // namespace

UserParameter::UserParameter(UserCollection& owner) : ZrParameter(&owner), mCollection(owner) {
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

Zrk::ErrorStatus UserParameter::getValue(ZrDbEvalVariant& value) {
    return mCollection.values().value(this, value) ? Zrk::statusOk : Zrk::statusInvalidInput;
}

Zrk::ErrorStatus UserParameter::getTypeName(ZrString& typeName) const {
    typeName = L"User";
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::getValueString(ZrString& text) const {
    ZrDbEvalVariant value;
    if (!mCollection.values().value(this, value)) {
        text = L"#error";
        return Zrk::statusInvalidInput;
    }
    text = zrdbEvalVariantToString(value);
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::validateName(const ZrString& newName, ZrString& errorMessage) {
    if (newName.isEmpty()) {
        errorMessage = L"A parameter name may not be empty.";
        return Zrk::statusInvalidInput;
    }
    if (hasControlCharacter(newName)) {
        errorMessage = L"A parameter name may not hold control characters.";
        return Zrk::statusInvalidInput;
    }
    if (!isIdentifier(newName)) {
        errorMessage = concat(quoted(newName), " is not a name: use letters, digits and '_'.");
        return Zrk::statusInvalidInput;
    }
    const ZrParameter* holder = mCollection.values().find(newName);
    if (holder && holder != this) {
        errorMessage = concat(quoted(newName), " is taken by another parameter.");
        return Zrk::statusInvalidInput;
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::validateExpression(const ZrString& newExpression,
                                                   ZrString& errorMessage) {
    ZrDbEvalVariant value;
    if (!mCollection.values().valueWith(this, newExpression, value)) {
        errorMessage = concat(quoted(newExpression), " does not evaluate.");
        return Zrk::statusInvalidInput;
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::updateParameterInternal(bool) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserParameter::setNameInternal(const ZrString& name) {
    const ZrString oldName = getName();
    const Zrk::ErrorStatus status = ZrParameter::setNameInternal(name);
    mCollection.values().nameChanged(this, oldName, getName());
    return status;
}

Zrk::ErrorStatus UserParameter::setExpressionInternal(const ZrString& expression) {
    const Zrk::ErrorStatus status = ZrParameter::setExpressionInternal(expression);
    mCollection.values().expressionChanged(this, getExpression());
    return status;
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
