// SampleCollection.h - the sample plug-in's collection and its column enabler.
//
// The collection creates user parameters and deletes them for real; it refuses
// to delete a parameter that a remaining parameter's expression still names and
// shows why in the palette's error dialog. It keeps its parameters' values.
// It shows a "Note" column; the enabler adds an "Origin" column.
#pragma once

#include "SampleValues.h"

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

    // The names and values of its user parameters; reading a value may compute it.
    ValueTable& values() const { return mValues; }

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override;

private:
    mutable ValueTable mValues;
};

class OriginColumnEnabler : public ZrParameterPropertyEnabler {
public:
    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override;
};

} // namespace Sample
