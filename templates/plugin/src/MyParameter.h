// MyParameter.h - the plug-in's parameter: a named expression.
//
// Its expression may use numbers with units ("2.5 cm"), functions ("sqrt(2)") and
// the names of the collection's other parameters ("(width + 20) / 2"). The
// framework's ZrExpressionParameter does the rest through the collection's
// expression table: it checks names and expressions (a loop is refused), rewrites
// the expressions that use a name when it changes, and computes the values in
// dependency order, telling the palette of every value that changed.
#pragma once

#include <zrparameter/expressions/ZrExpressionParameter.h>

namespace MyPlugin {

class MyCollection;

class MyParameter : public ZrExpressionParameter {
public:
    explicit MyParameter(MyCollection& owner);

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override;
    Zrk::ErrorStatus getDescription(ZrString& description) const override;
    Zrk::ErrorStatus setDescription(const ZrString& description) override;
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override;

private:
    ZrString mDescription;
};

} // namespace MyPlugin
