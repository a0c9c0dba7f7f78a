// SampleParameter.h - the sample plug-in's user parameter.
//
// A named expression over numbers and other parameters of its collection. The
// collection's expression table checks names and expressions, rewrites the
// references of a rename and keeps the values (ZrExpressionParameter).
// Membership of a group needs the group to exist in the registered group
// collection, and a parameter belongs to two groups at most. Every parameter carries a
// "Note" and a read-only "Origin"; its description is its own text, told to the
// reactors as a modification.
#pragma once

#include <zrparameter/ZrParameters.h>

namespace Sample {

class UserCollection;

class UserParameter : public ZrExpressionParameter {
public:
    explicit UserParameter(UserCollection& owner);

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override;
    Zrk::ErrorStatus getDescription(ZrString& description) const override;
    Zrk::ErrorStatus setDescription(const ZrString& description) override;
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override;

    using ZrParameter::addToGroup;
    using ZrParameter::removeFromGroup;

protected:
    Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage) override;
    Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage) override;

private:
    ZrString mDescription;
};

} // namespace Sample
