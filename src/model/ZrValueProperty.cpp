// ZrValueProperty.cpp - a concrete property that only holds a value.
#include <zrparameter/model/ZrValueProperty.h>

// Holds a plain value that applyValue overwrites with another property's, unless the read-only
// flag is set; nothing is computed or refreshed.
ZrValueProperty::ZrValueProperty(const ZrString& name, const ZrDbEvalVariant& value, bool readOnly)
    : ZrParameterProperty(name.kwszPtr(), readOnly) {
    // Written directly, not through applyValue, so that a read-only property gets its initial
    // value too.
    this->value() = value;
}

ZrValueProperty::~ZrValueProperty() = default;

Zrk::ErrorStatus ZrValueProperty::applyValue(const ZrParameterProperty& newProperty,
                                             ZrString& message, ZrString&) {
    if (isReadOnly()) {
        message = L"The property is read-only.";
        return Zrk::statusNotApplicable;
    }
    value() = newProperty.value();
    return Zrk::statusOk;
}

void ZrValueProperty::updateValue() {}
