// ZrParameterValueSet.h - value sets: the values a property or palette column offers.
//
// ZrParameterValueSet is the base of every kind; ZrParameterValueSetList holds an
// explicit list of values. Consumers tell the kinds apart by dynamic type.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrExport.h>

class ZR_PARAMETER_API ZrParameterValueSet {
public:
    virtual ~ZrParameterValueSet();
    ZrParameterValueSet(const ZrParameterValueSet&) {}
    ZrParameterValueSet& operator=(const ZrParameterValueSet&) { return *this; }

protected:
    ZrParameterValueSet() = default;
};

class ZR_PARAMETER_API ZrParameterValueSetList : public ZrParameterValueSet {
public:
    ZrParameterValueSetList();
    explicit ZrParameterValueSetList(const ZrArray<ZrDbEvalVariant>& values);
    ZrParameterValueSetList(const ZrParameterValueSetList& other);
    ZrParameterValueSetList(ZrParameterValueSetList&& other) noexcept;
    ZrParameterValueSetList& operator=(const ZrParameterValueSetList& other);
    ZrParameterValueSetList& operator=(ZrParameterValueSetList&& other) noexcept;
    ~ZrParameterValueSetList() override;

    void setValues(const ZrArray<ZrDbEvalVariant>& values);
    const ZrArray<ZrDbEvalVariant>& values() const { return mValues; }

private:
    ZrArray<ZrDbEvalVariant> mValues;
};
