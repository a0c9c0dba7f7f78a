// AcceptingExpressionParameter.cpp - the cheapest parameter whose value is its expression.
#include <zrparameter/testing/AcceptingExpressionParameter.h>

namespace ZrTest {

// Answers each hook defined here with success and keeps no state of its own. Queries overwrite the
// caller's output with a default value or the type name, and a description that is set is dropped,
// so reading it back gives empty text. The expression work stays with ZrExpressionParameter, which
// receives the table here.
AcceptingExpressionParameter::AcceptingExpressionParameter(ZrExpressionTable& table,
                                                           ZrParameterCollection* owner)
    : ZrExpressionParameter(owner, table) {}

Zrk::ErrorStatus AcceptingExpressionParameter::getHighlightObjectId(ZrDbObjectId& id) {
    id = ZrDbObjectId();
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingExpressionParameter::getDescription(ZrString& description) const {
    description = ZrString();
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingExpressionParameter::setDescription(const ZrString&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingExpressionParameter::getTypeName(ZrString& typeName) const {
    typeName = L"AcceptingExpressionParameter";
    return Zrk::statusOk;
}

} // namespace ZrTest
