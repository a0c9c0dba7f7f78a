// SampleProperty.h - the sample plug-in's text property.
//
// A named text value. "Note" is editable; "Origin" is read-only, and its
// applyValue refuses every change. Neither is the parameter's description or
// type name, which the palettes show from getDescription and getTypeName.
#pragma once

#include <zrparameter/ZrParameters.h>

namespace Sample {

inline constexpr const wchar_t* kNote = L"Note";
inline constexpr const wchar_t* kOrigin = L"Origin";

class TextProperty : public ZrParameterProperty {
public:
    TextProperty(const wchar_t* name, const ZrString& text, bool readOnly = false);

    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
    void updateValue() override {}
};

} // namespace Sample
