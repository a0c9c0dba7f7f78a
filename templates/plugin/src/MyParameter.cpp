// MyParameter.cpp - the plug-in's parameter: a named constant.
#include "MyParameter.h"

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/platform/ZrHostApi.h>

namespace MyPlugin {

MyParameter::MyParameter(ZrParameterCollection* owner) : ZrParameter(owner) {}

// A constant stands for no drawing object: a null id, nothing to highlight.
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

// A new parameter has no expression yet, and so no value.
Zrk::ErrorStatus MyParameter::getValue(ZrDbEvalVariant& value) {
    return zrdbIsExpressionAConstant(getExpression().kwszPtr(), value) ? Zrk::statusOk
                                                                       : Zrk::statusInvalidInput;
}

Zrk::ErrorStatus MyParameter::getTypeName(ZrString& typeName) const {
    typeName = L"Constant";
    return Zrk::statusOk;
}

Zrk::ErrorStatus MyParameter::getValueString(ZrString& text) const {
    ZrDbEvalVariant value;
    if (!zrdbIsExpressionAConstant(getExpression().kwszPtr(), value))
        return Zrk::statusInvalidInput;
    text = zrdbEvalVariantToString(value);
    return Zrk::statusOk;
}

// Any status but statusOk refuses the change; the message reaches the palette's
// error dialog.
Zrk::ErrorStatus MyParameter::validateName(const ZrString& newName, ZrString& errorMessage) {
    if (newName.isEmpty()) {
        errorMessage = L"A constant needs a name.";
        return Zrk::statusInvalidInput;
    }
    for (const ZrParameter* other : getOwner()->getParameters()) {
        if (other != this && other->getName().compare(newName) == 0) {
            errorMessage = L"Another constant has that name.";
            return Zrk::statusInvalidInput;
        }
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus MyParameter::validateExpression(const ZrString& newExpression,
                                                 ZrString& errorMessage) {
    ZrDbEvalVariant value;
    if (zrdbIsExpressionAConstant(newExpression.kwszPtr(), value))
        return Zrk::statusOk;
    errorMessage = L"A constant's expression uses numbers only.";
    return Zrk::statusInvalidInput;
}

// The value is read from the expression whenever it is asked for, so there is
// nothing to bring up to date.
Zrk::ErrorStatus MyParameter::updateParameterInternal(bool) {
    return Zrk::statusOk;
}

} // namespace MyPlugin
