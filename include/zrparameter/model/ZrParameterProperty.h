/// @file
/// ZrParameterProperty.h - the abstract base of a parameter's typed properties.
///
/// A property is a named ZrDbEvalVariant with a read-only flag and a link to the
/// parameter that holds it. Concrete types decide, in applyValue, whether a new
/// value is accepted; the read-only flag is theirs to honour. Properties of the same
/// name share one copy of it, as every parameter of a kind has the same properties.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;
class ZrParameterValueSet;
class ZrSharedPropertyName;

/// The abstract base of a parameter's properties; plug-ins derive the concrete types.
///
/// **Ownership.** A parameter owns the properties it holds: ZrParameter::addProperty()
/// takes a property over (and sets its owner), ZrParameter::removeProperty() and the
/// parameter's destructor delete it. A property that a parameter refused, or that was
/// never added, stays its creator's. The owner link is only a pointer back.
///
/// A property changes value only through ZrParameter::setProperty(), which runs the
/// change protocol and calls applyValue() on the parameter's own property.
class ZR_PARAMETER_API ZrParameterProperty {
public:
    /// A property named `name` (null gives an empty name), with an untyped value and no
    /// owner.
    ZrParameterProperty(const wchar_t* name = nullptr, bool readOnly = false);
    /// @{
    /// Copies all four fields, the owner link included, although the owner's property
    /// list does not hold the copy.
    ZrParameterProperty(const ZrParameterProperty& other);
    ZrParameterProperty& operator=(const ZrParameterProperty& other);
    /// @}
    /// Releases the value and the name; the owner is not told.
    virtual ~ZrParameterProperty();

    /// Checks `newProperty`'s value; on statusOk this property holds it, otherwise
    /// it is unchanged and `message` and `detail` may say why.
    /// The change hook of ZrParameter::setProperty(), called on the parameter's own
    /// property with a property of the same name that carries the wanted value and two
    /// empty texts. On a refusal the status and both texts reach every reactor's
    /// ZrParameterReactor::changeFailed() and the palette's error dialog. Refusing a
    /// change to a read-only property is this hook's business.
    virtual Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                        ZrString& detail) = 0;
    /// Refreshes the value from wherever the concrete type takes it.
    /// ZrParameter::updateParameter() calls it on every property, in list order, once
    /// the parameter's own update has succeeded.
    virtual void updateValue() = 0;
    /// The values this property offers; none by default.
    /// This class sets `valueSet` to null and answers statusOk. An override hands out a
    /// value set that it keeps owning: the framework never deletes one.
    virtual Zrk::ErrorStatus getValueSet(ZrParameterValueSet*& valueSet) const;

    /// The name by which ZrParameter::getProperty() finds the property.
    const ZrString& getName() const;
    /// Renames the property. Not checked against the other properties of its parameter,
    /// whose getProperty() then finds the first match in list order. When memory runs
    /// out it throws std::bad_alloc and keeps its name.
    void setName(const ZrString& name);
    /// @{
    /// The value; untyped until one is stored.
    ZrDbEvalVariant& value() { return mValue; }
    const ZrDbEvalVariant& value() const { return mValue; }
    /// @}
    /// The read-only flag; the framework never acts on it.
    bool isReadOnly() const { return mReadOnly; }
    /// Sets the read-only flag.
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }
    /// The parameter that holds the property, or null.
    ZrParameter* getOwner() const { return mpOwner; }
    /// Sets the owner link; ZrParameter::addProperty() and removeProperty() keep it.
    void setOwner(ZrParameter* owner) { mpOwner = owner; }

private:
    ZrSharedPropertyName* mpName;
    ZrDbEvalVariant mValue;
    bool mReadOnly;
    ZrParameter* mpOwner;
};
