/// @file
/// ZrExpressionTable.h - the expressions, references and values of one collection.
///
/// Defines ZrExpressionTable: what a collection's parameters refer to, the loop check
/// and name checks of their veto hooks, the rewriting of references when a parameter
/// is renamed, and the evaluation of the values in dependency order, with
/// ZrParameterReactor::parameterModified() for every value that changed.
#pragma once

#include <zrparameter/expressions/ZrExpression.h>
#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;

/// The dependency table of one collection: a plug-in's parameters call it from their
/// hooks, and it keeps their parsed expressions, who refers to whom and their values.
///
/// **Wiring.** A collection owns one table; each of its parameters forwards to it, as
/// ZrExpressionParameter does:
/// - validateName() to validateName(): a name must read as a name
///   (ZrExpression::isName()), must not be reserved (ZrExpression::isReservedName())
///   and must be free in the table. A rename is refused, too, when the rewritten
///   expression of any parameter that refers to the old name would be refused by that
///   parameter's own ZrParameter::validateExpression(), which is asked as if the
///   rename had happened;
/// - validateExpression() to validateExpression(): the text must parse, name only
///   parameters of the table, not make a loop (the message names it, `a → b → a`), and
///   evaluate with the current values; a name whose parameter has no value is accepted;
/// - setNameInternal() to nameStored() after the base class stored the name: every
///   expression that refers to the old name is rewritten through
///   ZrParameter::setExpression(), so that the reactors and the palette hear of it;
/// - setExpressionInternal() to expressionStored() after the base class stored it;
/// - getValue() and getValueString() to getValue() and valueText();
/// - the collection's deletion hook to remove(), and its deletion check to
///   checkDeletion().
///
/// **Evaluation.** After each change the values that depend on it are computed again,
/// at once and each one once, in dependency order, in time linear in the number of
/// parameters affected, without recursion. Then every parameter whose value changed,
/// or whose reason for having none changed, hears parameterModified() once, in that
/// order (the parameter whose expression changed among them, before its
/// expressionChanged()). A reactor may change the table again while it is told.
///
/// **No value.** A parameter whose expression does not parse, names a parameter that
/// is gone, uses a parameter without a value, falls into a loop (a rename can make
/// one) or hits a fault (ZrExpressionFault) has no value: valueText() is `#error:`
/// with the reason, and getValue() answers statusInvalidInput.
///
/// **Units.** Values are numbers in the table's base length unit (given to the
/// constructor; millimetres by default) and in radians for angles.
class ZR_PARAMETER_API ZrExpressionTable {
public:
    /// An empty table whose numbers with a length unit are converted to `baseUnit`.
    explicit ZrExpressionTable(ZrLengthUnit baseUnit = ZrLengthUnit::kMillimetre);
    ZrExpressionTable(const ZrExpressionTable&) = delete;
    ZrExpressionTable& operator=(const ZrExpressionTable&) = delete;
    /// Forgets every parameter; tells none.
    ~ZrExpressionTable();

    /// The base length unit given to the constructor.
    ZrLengthUnit baseUnit() const;

    /// Veto of a rename of `parameter` to `newName`; statusInvalidInput with
    /// `message` filled on a refusal, otherwise statusOk. See the class comment.
    Zrk::ErrorStatus validateName(ZrParameter* parameter, const ZrString& newName,
                                  ZrString& message);
    /// Veto of `newExpression` for `parameter`; statusInvalidInput with `message`
    /// filled on a refusal, otherwise statusOk. See the class comment.
    Zrk::ErrorStatus validateExpression(ZrParameter* parameter, const ZrString& newExpression,
                                        ZrString& message);
    /// `parameter` has stored a new name: references to the old one are rewritten and
    /// the values that depend on either name computed again.
    void nameStored(ZrParameter* parameter);
    /// `parameter` has stored a new expression: it is parsed (or the tree that
    /// validateExpression() made for the same text is taken) and the values that depend
    /// on it are computed again.
    void expressionStored(ZrParameter* parameter);
    /// Forgets `parameters`, which are about to be deleted; the values that use their
    /// names lose their value, in one pass, and their parameters are told. Parameters
    /// the table does not know are skipped.
    void remove(const ZrArray<ZrParameter*>& parameters);

    /// statusOk when no parameter outside `leaving` refers to one in it; otherwise
    /// statusInvalidInput, and `message` names the first such pair ("area" still uses
    /// "width").
    Zrk::ErrorStatus checkDeletion(const ZrArray<ZrParameter*>& leaving, ZrString& message) const;

    /// The parameter named `name`, or null.
    ZrParameter* find(const ZrString& name) const;
    /// Replaces the contents of `referrers` with the parameters whose expressions refer
    /// to `parameter`'s name, each once, in no particular order.
    void getReferrers(const ZrParameter* parameter, ZrArray<ZrParameter*>& referrers) const;

    /// True with `value` set when `parameter` has a value; false otherwise.
    bool value(const ZrParameter* parameter, double& value) const;
    /// The value as a real (result type kResultReal) and statusOk, or statusInvalidInput
    /// with `value` unchanged.
    Zrk::ErrorStatus getValue(const ZrParameter* parameter, ZrDbEvalVariant& value) const;
    /// The value in the host's text form (zrdbEvalVariantToString()), or `#error: ` and
    /// the reason.
    ZrString valueText(const ZrParameter* parameter) const;
    /// Why `parameter` has no value ("division by zero", `unknown name "x"`,
    /// `loop: a → b → a`); empty when it has one.
    ZrString errorReason(const ZrParameter* parameter) const;

private:
    class Store;
    Store* mpStore;
};
