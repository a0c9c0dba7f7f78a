// MyParameter.cpp - the plug-in's parameter: a named expression.
#include "MyParameter.h"

#include "MyCollection.h"

namespace MyPlugin {

MyParameter::MyParameter(MyCollection& owner)
    : ZrExpressionParameter(&owner, owner.expressions()) {}

// A parameter of this kind stands for no drawing object: a null id, nothing to highlight.
Zrk::ErrorStatus MyParameter::getHighlightObjectId(ZrDbObjectId& id) {
    id.setNull();
    return Zrk::statusOk;
}

Zrk::ErrorStatus MyParameter::getDescription(ZrString& description) const {
    description = mDescription;
    return Zrk::statusOk;
}

Zrk::ErrorStatus MyParameter::setDescription(const ZrString& description) {
    mDescription = description;
    return Zrk::statusOk;
}

Zrk::ErrorStatus MyParameter::getTypeName(ZrString& typeName) const {
    typeName = L"Dimension";
    return Zrk::statusOk;
}

} // namespace MyPlugin
