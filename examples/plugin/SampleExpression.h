// SampleExpression.h - evaluating a user parameter's expression.
//
// An expression is arithmetic over numbers and the names of other parameters of
// the same collection. Names are replaced by their parameters' values, then the
// host's constant evaluator computes the result.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <set>
#include <string>

class ZrParameterCollection;

namespace Sample {

// Evaluates `expression` among the parameters of `collection`. False when the
// text does not evaluate: a syntax error, an unknown name, or a name whose own
// expression refers back to itself (`visiting` holds the names being evaluated).
bool evaluateExpression(const ZrString& expression, const ZrParameterCollection* collection,
                        ZrDbEvalVariant& value, std::set<std::wstring>& visiting);

// True for names that start with a letter or '_' and go on with letters, digits or '_'.
bool isIdentifier(const ZrString& name);

// True when `expression` names the parameter `name`.
bool refersTo(const ZrString& expression, const ZrString& name);

} // namespace Sample
