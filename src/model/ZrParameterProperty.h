// ZrParameterProperty.h - the abstract base of a parameter's typed properties.
//
// A property is a named ZrDbEvalVariant with a read-only flag and a link to the
// parameter that holds it. Concrete types decide, in applyValue, whether a new
// value is accepted; the read-only flag is theirs to honour.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;
class ZrParameterValueSet;

class ZR_PARAMETER_API ZrParameterProperty {
public:
    ZrParameterProperty(const wchar_t* name = nullptr, bool readOnly = false);
    ZrParameterProperty(const ZrParameterProperty& other) = default;
    ZrParameterProperty& operator=(const ZrParameterProperty& other) = default;
    virtual ~ZrParameterProperty();

    // Checks `newProperty`'s value; on statusOk this property holds it, otherwise
    // it is unchanged and `message` and `detail` may say why.
    virtual Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                        ZrString& detail) = 0;
    // Refreshes the value from wherever the concrete type takes it.
    virtual void updateValue() = 0;
    // The values this property offers; none by default.
    virtual Zrk::ErrorStatus getValueSet(ZrParameterValueSet*& valueSet) const;

    const ZrString& getName() const { return mName; }
    void setName(const ZrString& name) { mName = name; }
    ZrDbEvalVariant& value() { return mValue; }
    const ZrDbEvalVariant& value() const { return mValue; }
    bool isReadOnly() const { return mReadOnly; }
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }
    ZrParameter* getOwner() const { return mpOwner; }
    void setOwner(ZrParameter* owner) { mpOwner = owner; }

private:
    ZrString mName;
    ZrDbEvalVariant mValue;
    bool mReadOnly;
    ZrParameter* mpOwner;
};
