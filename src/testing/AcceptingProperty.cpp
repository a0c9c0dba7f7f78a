// AcceptingProperty.cpp - a parameter property that takes every value it is given.
#include <zrparameter/testing/AcceptingProperty.h>

namespace ZrTest {

AcceptingProperty::AcceptingProperty(const wchar_t* name, const ZrDbEvalVariant& value,
                                     bool readOnly)
    : ZrParameterProperty(name, readOnly) {
    this->value() = value;
}

Zrk::ErrorStatus AcceptingProperty::applyValue(const ZrParameterProperty& newProperty, ZrString&,
                                               ZrString&) {
    value() = newProperty.value();
    return Zrk::statusOk;
}

void AcceptingProperty::updateValue() {}

} // namespace ZrTest
