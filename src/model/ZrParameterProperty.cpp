// ZrParameterProperty.cpp - the abstract base of a parameter's typed properties.
#include <zrparameter/model/ZrParameterProperty.h>

ZrParameterProperty::ZrParameterProperty(const wchar_t* name, bool readOnly)
    : mName(name), mReadOnly(readOnly), mpOwner(nullptr) {}

ZrParameterProperty::~ZrParameterProperty() = default;

Zrk::ErrorStatus ZrParameterProperty::getValueSet(ZrParameterValueSet*& valueSet) const {
    valueSet = nullptr;
    return Zrk::statusOk;
}
