// AcceptingParameter.h - the cheapest concrete parameter: every hook accepts.
//
// For tests and benchmarks of code around parameters (collections, filters,
// reactors, a palette) that need parameters but no behaviour of their own. It
// has no members beyond the base class, so a million of them weigh what the
// framework's parameters weigh. It may start in groups, stored without the
// change protocol. It has no value, description or drawing object: getValue
// answers an empty variant, the texts are empty and the highlight id is null.
// VetoingParameter refuses on demand; TestParameter records and scripts each hook.
#pragma once

#include <zrparameter/model/ZrParameter.h>

#include <initializer_list>

namespace ZrTest {

class AcceptingParameter : public ZrParameter {
public:
    explicit AcceptingParameter(ZrParameterCollection* owner = nullptr);
    explicit AcceptingParameter(std::initializer_list<short> groups,
                                ZrParameterCollection* owner = nullptr);

    // The public operations that share names with the group hooks below.
    using ZrParameter::addToGroup;
    using ZrParameter::removeFromGroup;

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override;
    Zrk::ErrorStatus getDescription(ZrString& description) const override;
    Zrk::ErrorStatus setDescription(const ZrString& description) override;
    Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) override;
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override;
    Zrk::ErrorStatus getValueString(ZrString& text) const override;
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override;
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override;
    Zrk::ErrorStatus updateParameterInternal(bool notify) override;

protected:
    Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage) override;
    Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage) override;
};

} // namespace ZrTest
