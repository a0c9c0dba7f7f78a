/// @file
/// ZrValueProperty.h - a concrete property that only holds a value.
///
/// Code that changes a property through ZrParameter::setProperty() hands it a
/// property of the same name carrying the wanted value; this one does that
/// without a subclass of its own. Added to a parameter, it stores whatever value
/// it is given unless it is read-only.
#pragma once

#include <zrparameter/model/ZrParameterProperty.h>

/// A property with a value and nothing else: a carrier for setProperty(), or the
/// simplest property a parameter can hold.
///
/// ```cpp
/// parameter->setProperty(ZrValueProperty(L"Weight", ZrDbEvalVariant(2.5)));
/// ```
class ZR_PARAMETER_API ZrValueProperty : public ZrParameterProperty {
public:
    /// A property named `name` holding `value`.
    ZrValueProperty(const ZrString& name, const ZrDbEvalVariant& value, bool readOnly = false);
    /// Nothing of its own to release.
    ~ZrValueProperty() override;

    /// Stores `newProperty`'s value and answers statusOk; a read-only property
    /// answers statusNotApplicable with a message and keeps its value.
    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
    /// The value comes from nowhere else: nothing to refresh.
    void updateValue() override;
};
