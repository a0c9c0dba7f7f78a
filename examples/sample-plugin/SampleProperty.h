// SampleProperty.h - the sample plug-in's text property.
//
// A named text value. "Description" is editable; "Type" is read-only, and its
// applyValue refuses every change.
#pragma once

#include <zrparameter/ZrParameters.h>

namespace Sample {

inline constexpr const wchar_t* kDescription = L"Description";
inline constexpr const wchar_t* kType = L"Type";

class TextProperty : public ZrParameterProperty {
public:
    TextProperty(const wchar_t* name, const ZrString& text, bool readOnly = false);

    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
    void updateValue() override {}
};

} // namespace Sample
