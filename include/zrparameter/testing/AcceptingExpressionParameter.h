// AcceptingExpressionParameter.h - the cheapest parameter whose value is its expression.
//
// For tests and benchmarks of ZrExpressionTable and of code built on it: every
// check is the table's, through ZrExpressionParameter, and the operations the
// table has nothing to say about accept. It has no description or drawing
// object: the description is empty and the highlight id is null. A test that
// needs a refusal of its own overrides a veto hook and calls this one too.
#pragma once

#include <zrparameter/expressions/ZrExpressionParameter.h>

namespace ZrTest {

class AcceptingExpressionParameter : public ZrExpressionParameter {
public:
    explicit AcceptingExpressionParameter(ZrExpressionTable& table,
                                          ZrParameterCollection* owner = nullptr);

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override;
    Zrk::ErrorStatus getDescription(ZrString& description) const override;
    Zrk::ErrorStatus setDescription(const ZrString& description) override;
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override;
};

} // namespace ZrTest
