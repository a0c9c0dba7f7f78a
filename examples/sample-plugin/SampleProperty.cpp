// SampleProperty.cpp - the sample plug-in's text property.
#include "SampleProperty.h"

#include "SampleText.h"

namespace Sample {

// Holds one text that the constructor writes directly, since applyValue would turn down a
// read-only property. applyValue replaces it only when the property is writable and the new value
// is text.
TextProperty::TextProperty(const wchar_t* name, const ZrString& text, bool readOnly)
    : ZrParameterProperty(name, readOnly) {
    value() = text;
}

Zrk::ErrorStatus TextProperty::applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                          ZrString& detail) {
    if (isReadOnly()) {
        message = ZrString::fromUtf8(quoted(getName()) + " is read-only.");
        detail = L"The value is set by the plug-in.";
        return Zrk::statusNotSupported;
    }
    if (newProperty.value().getType() != ZrDb::kDwgText) {
        message = ZrString::fromUtf8(quoted(getName()) + " takes text.");
        return Zrk::statusInvalidInput;
    }
    // Both refusals return earlier, so a refused change leaves the old text in place.
    value() = newProperty.value();
    return Zrk::statusOk;
}

} // namespace Sample
