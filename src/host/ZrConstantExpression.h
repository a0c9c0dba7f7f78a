// ZrConstantExpression.h - the built-in host's constant-expression evaluator.
//
// A constant expression is built of numbers, the four arithmetic operations,
// parentheses and unary signs. Integer arithmetic stays integer while it fits
// in 32 bits; a division, a real operand or a wider integer makes it real. A
// name, a division by zero, a non-finite result or nesting deeper than a fixed
// limit makes the text not a constant. Internal to the library.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>

namespace ZrConstantExpression {

// True when `text` is a constant expression. `value` then holds a 32-bit
// integer with the result type code 90, or a real with 40; otherwise it is
// left as it was.
bool evaluate(const wchar_t* text, ZrDbEvalVariant& value);

} // namespace ZrConstantExpression
