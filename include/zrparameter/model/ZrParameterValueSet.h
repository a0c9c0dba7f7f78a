/// @file
/// ZrParameterValueSet.h - value sets: the values a property or palette column offers.
///
/// ZrParameterValueSet is the base of every kind; ZrParameterValueSetList holds an
/// explicit list of values. Consumers tell the kinds apart by dynamic type.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrExport.h>

/// The base of every kind of value set.
///
/// **Ownership.** ZrParameter::getValueSet() and ZrParameterProperty::getValueSet() hand
/// out a pointer that the framework neither creates nor deletes. The parameter or
/// property that answers it keeps owning the value set; a caller reads it and never
/// deletes it, and the concrete type says how long the pointer stays valid.
class ZR_PARAMETER_API ZrParameterValueSet {
public:
    /// Deleting through the base is allowed.
    virtual ~ZrParameterValueSet();
    /// @{
    /// The base holds nothing to copy.
    ZrParameterValueSet(const ZrParameterValueSet&) {}
    ZrParameterValueSet& operator=(const ZrParameterValueSet&) { return *this; }
    /// @}

protected:
    /// Only derived kinds are made.
    ZrParameterValueSet() = default;
};

/// A value set that holds an explicit list of values, in the order given.
class ZR_PARAMETER_API ZrParameterValueSetList : public ZrParameterValueSet {
public:
    /// An empty list.
    ZrParameterValueSetList();
    /// A copy of `values`, element by element: later changes to `values` do not show.
    explicit ZrParameterValueSetList(const ZrArray<ZrDbEvalVariant>& values);
    /// Copies the other list's values.
    ZrParameterValueSetList(const ZrParameterValueSetList& other);
    /// Takes over the other list's values; `other` is left empty.
    ZrParameterValueSetList(ZrParameterValueSetList&& other) noexcept;
    /// Copies the other list's values; assignment to itself changes nothing.
    ZrParameterValueSetList& operator=(const ZrParameterValueSetList& other);
    /// Releases this list's values and takes over the other's, leaving `other` empty; a
    /// move to itself changes nothing.
    ZrParameterValueSetList& operator=(ZrParameterValueSetList&& other) noexcept;
    /// Releases the values.
    ~ZrParameterValueSetList() override;

    /// Replaces the list with a copy of `values`.
    void setValues(const ZrArray<ZrDbEvalVariant>& values);
    /// The values, in order.
    const ZrArray<ZrDbEvalVariant>& values() const { return mValues; }

private:
    ZrArray<ZrDbEvalVariant> mValues;
};
