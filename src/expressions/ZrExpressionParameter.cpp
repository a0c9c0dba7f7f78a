// ZrExpressionParameter.cpp - a parameter whose value is its expression, through a table.
#include <zrparameter/expressions/ZrExpressionParameter.h>

// Passes a parameter's reads and checks on to an expression table, which holds the parsed
// expression and the value. Changes are stored by the base class first and reported to the table
// afterwards, since the table reads the new name or expression back from the parameter.
ZrExpressionParameter::ZrExpressionParameter(ZrParameterCollection* owner, ZrExpressionTable& table)
    : ZrParameter(owner), mTable(table) {}

ZrExpressionParameter::~ZrExpressionParameter() = default;

Zrk::ErrorStatus ZrExpressionParameter::getValue(ZrDbEvalVariant& value) {
    return mTable.getValue(this, value);
}

Zrk::ErrorStatus ZrExpressionParameter::getValueString(ZrString& text) const {
    // The text is set even when there is no value: it then holds `#error: ` and the reason, and
    // the status tells the two apart.
    text = mTable.valueText(this);
    double value = 0.0;
    return mTable.value(this, value) ? Zrk::statusOk : Zrk::statusInvalidInput;
}

Zrk::ErrorStatus ZrExpressionParameter::validateName(const ZrString& newName,
                                                     ZrString& errorMessage) {
    return mTable.validateName(this, newName, errorMessage);
}

Zrk::ErrorStatus ZrExpressionParameter::validateExpression(const ZrString& newExpression,
                                                           ZrString& errorMessage) {
    return mTable.validateExpression(this, newExpression, errorMessage);
}

// Nothing to do here: the table computes the values when a name or an expression is stored.
Zrk::ErrorStatus ZrExpressionParameter::updateParameterInternal(bool) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrExpressionParameter::setNameInternal(const ZrString& name) {
    const Zrk::ErrorStatus status = ZrParameter::setNameInternal(name);
    mTable.nameStored(this);
    return status;
}

Zrk::ErrorStatus ZrExpressionParameter::setExpressionInternal(const ZrString& expression) {
    const Zrk::ErrorStatus status = ZrParameter::setExpressionInternal(expression);
    mTable.expressionStored(this);
    return status;
}
