// SampleExpression.h - reading a user parameter's expression.
//
// An expression is arithmetic over numbers and the names of other parameters of
// the same collection. Names are replaced by their parameters' values, then the
// host's constant evaluator computes the result.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <functional>
#include <string>
#include <vector>

namespace Sample {

// The names that `expression` refers to, each once, in the order they first appear.
std::vector<std::wstring> referencedNames(const ZrString& expression);

// Evaluates `expression` with each name replaced by the value `valueOf` gives for
// it; false when `valueOf` answers null for a name or the text does not evaluate.
bool evaluateWith(const ZrString& expression,
                  const std::function<const ZrDbEvalVariant*(const std::wstring&)>& valueOf,
                  ZrDbEvalVariant& value);

// True for names that start with a letter or '_' and go on with letters, digits
// or '_', over their whole length.
bool isIdentifier(const ZrString& name);

// True when `text` holds a control character, an embedded NUL among them.
bool hasControlCharacter(const ZrString& text);

} // namespace Sample
