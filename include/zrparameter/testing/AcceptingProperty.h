// AcceptingProperty.h - a parameter property that takes every value it is given.
//
// applyValue stores the new value and answers statusOk, whatever the read-only
// flag says; updateValue keeps the value, as nothing outside holds it. For tests
// that need properties on a parameter but no behaviour of their own;
// TestProperty records its hooks and refuses as scripted.
#pragma once

#include <zrparameter/model/ZrParameterProperty.h>

namespace ZrTest {

class AcceptingProperty : public ZrParameterProperty {
public:
    explicit AcceptingProperty(const wchar_t* name, const ZrDbEvalVariant& value = {},
                               bool readOnly = false);

    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
    void updateValue() override;
};

} // namespace ZrTest
