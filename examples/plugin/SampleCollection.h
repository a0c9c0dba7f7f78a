// SampleCollection.h - the sample plug-in's collection and its column enabler.
//
// The collection creates user parameters and deletes them for real; it refuses
// to delete a parameter that a remaining parameter's expression still names.
// It shows a "Description" column; the enabler adds a "Type" column.
#pragma once

#include <zrparameter/ZrParameters.h>

namespace Sample {

class UserCollection : public ZrParameterCollection {
public:
    explicit UserCollection(const wchar_t* name);
    // Deletes the parameters still listed: they are the plug-in's.
    ~UserCollection() override;

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    ZrParameter* find(const ZrString& name) const;
    // Why the last deletion check refused; empty when it agreed.
    const ZrString& lastRefusal() const { return mLastRefusal; }

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override;

private:
    ZrString mLastRefusal;
};

class TypeColumnEnabler : public ZrParameterPropertyEnabler {
public:
    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override;
};

} // namespace Sample
