/// @file
/// ZrExpressionParameter.h - a parameter whose value is its expression, through a table.
///
/// Defines ZrExpressionParameter, a ZrParameter that answers its value, its checks
/// and its bookkeeping from the ZrExpressionTable of its collection, so that a
/// plug-in's parameter type derives from it and writes none of that itself.
#pragma once

#include <zrparameter/expressions/ZrExpressionTable.h>
#include <zrparameter/model/ZrParameter.h>

/// A parameter whose value is what its expression evaluates to in `table`.
///
/// It forwards validateName(), validateExpression(), getValue(), getValueString() and
/// its setNameInternal() and setExpressionInternal() to the table, as the table's class
/// comment describes. A concrete type supplies the rest of ZrParameter's abstract
/// operations (getHighlightObjectId(), getDescription(), setDescription(),
/// getTypeName()). An override of a veto hook that adds checks of its own calls this
/// class's hook as well, and refuses when either does.
///
/// The collection still deletes its parameters: its deletion hook calls
/// ZrExpressionTable::remove() for them first, and its deletion check may use
/// ZrExpressionTable::checkDeletion(). The table must outlive its parameters.
class ZR_PARAMETER_API ZrExpressionParameter : public ZrParameter {
public:
    /// A parameter of `owner` whose expressions and value `table` keeps.
    ZrExpressionParameter(ZrParameterCollection* owner, ZrExpressionTable& table);
    /// Tells the table nothing: the collection removes its parameters from it.
    ~ZrExpressionParameter() override;

    /// The value as a real, or statusInvalidInput when it has none.
    Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) override;
    /// The value's text, or `#error: ` and the reason (statusInvalidInput).
    Zrk::ErrorStatus getValueString(ZrString& text) const override;
    /// ZrExpressionTable::validateName().
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override;
    /// ZrExpressionTable::validateExpression().
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override;
    /// Nothing to bring up to date: the table computes values when they change.
    Zrk::ErrorStatus updateParameterInternal(bool notify) override;

    /// The table given to the constructor.
    ZrExpressionTable& expressionTable() const { return mTable; }

protected:
    /// Stores the name, then ZrExpressionTable::nameStored().
    Zrk::ErrorStatus setNameInternal(const ZrString& name) override;
    /// Stores the expression, then ZrExpressionTable::expressionStored().
    Zrk::ErrorStatus setExpressionInternal(const ZrString& expression) override;

private:
    ZrExpressionTable& mTable;
};
