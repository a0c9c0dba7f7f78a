// MyParameter.h - the plug-in's parameter: a named constant.
//
// Its expression is a constant expression ("2.5", "(3 + 4) * 2"), and the
// value is what the expression evaluates to. The name must be unique in the
// collection. The framework runs the change protocol; this class answers its
// questions and vetoes what it does not accept.
#pragma once

#include <zrparameter/model/ZrParameter.h>

namespace MyPlugin {

class MyParameter : public ZrParameter {
public:
    explicit MyParameter(ZrParameterCollection* owner);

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

private:
    ZrString mDescription;
};

} // namespace MyPlugin
