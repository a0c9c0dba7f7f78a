// SampleCollection.h - the sample plug-in's collection and its column enabler.
//
// The collection creates user parameters and deletes them for real; it refuses
// to delete a parameter that a remaining parameter's expression still names and
// shows why in the palette's error dialog. Its expression table keeps who refers
// to whom and the values, in millimetres, and finds a parameter by its name.
// It shows a "Note" column; the enabler adds an "Origin" column.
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
    // From the expression table's hash of names, which the parameters' name hooks and
    // the deletion hook keep in step with every addition, rename and deletion.
    ZrParameter* findParameter(const ZrString& name) const override;

    // The references and values of its user parameters.
    ZrExpressionTable& expressions() { return mExpressions; }
    const ZrExpressionTable& expressions() const { return mExpressions; }

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override;

private:
    ZrExpressionTable mExpressions;
};

class OriginColumnEnabler : public ZrParameterPropertyEnabler {
public:
    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override;
};

} // namespace Sample
