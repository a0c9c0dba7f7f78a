// ZrExpressionEvaluator.cpp - evaluating a postfix tree, and the words expressions know.
#include "expressions/ZrExpressionCode.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace ZrExpressionCode {

namespace {

// Computes an expression's postfix nodes with a fixed array as value stack, and holds the tables
// of functions, constants and units that the parser looks words up in. evaluate() pushes numbers
// and names, hands operations to applyUnary() or applyBinary(), and stops at the first fault
// without writing the result. It checks no stack bounds, since the parser has already counted the
// stack the nodes need. A new function needs a row here, an Op and a case in one of the two apply
// functions.
constexpr std::array<Function, 18> kFunctions{{
    {L"sin", Op::Sin, 1, 1},
    {L"cos", Op::Cos, 1, 1},
    {L"tan", Op::Tan, 1, 1},
    {L"asin", Op::Asin, 1, 1},
    {L"acos", Op::Acos, 1, 1},
    {L"atan", Op::Atan, 1, 1},
    {L"atan2", Op::Atan2, 2, 2},
    {L"sqrt", Op::Sqrt, 1, 1},
    {L"abs", Op::Abs, 1, 1},
    {L"min", Op::Min, 2, 0},
    {L"max", Op::Max, 2, 0},
    {L"floor", Op::Floor, 1, 1},
    {L"ceil", Op::Ceil, 1, 1},
    {L"round", Op::Round, 1, 1},
    {L"pow", Op::Power, 2, 2},
    {L"exp", Op::Exp, 1, 1},
    {L"ln", Op::Ln, 1, 1},
    {L"log10", Op::Log10, 1, 1},
}};

// Millimetres per unit, in the order of ZrLengthUnit.
constexpr std::array<double, 5> kMillimetres{1.0, 10.0, 1000.0, 25.4, 304.8};
// Shares its indexes with kMillimetres, so both arrays must change together.
constexpr std::array<std::wstring_view, 5> kLengthUnits{L"mm", L"cm", L"m", L"in", L"ft"};

double millimetres(ZrLengthUnit unit) {
    const auto index = static_cast<std::size_t>(unit);
    return index < kMillimetres.size() ? kMillimetres[index] : 1.0;
}

// The result of a function of one value, or the fault it hits.
ZrExpressionFault applyUnary(Op op, double x, double& result) {
    switch (op) {
    case Op::Negate:
        result = -x;
        break;
    case Op::Sin:
        result = std::sin(x);
        break;
    case Op::Cos:
        result = std::cos(x);
        break;
    case Op::Tan:
        result = std::tan(x);
        break;
    case Op::Asin:
    case Op::Acos:
        if (x < -1.0 || x > 1.0)
            return ZrExpressionFault::kOutsideUnitRange;
        result = op == Op::Asin ? std::asin(x) : std::acos(x);
        break;
    case Op::Atan:
        result = std::atan(x);
        break;
    case Op::Sqrt:
        if (x < 0.0)
            return ZrExpressionFault::kNegativeRoot;
        result = std::sqrt(x);
        break;
    case Op::Abs:
        result = std::fabs(x);
        break;
    case Op::Floor:
        result = std::floor(x);
        break;
    case Op::Ceil:
        result = std::ceil(x);
        break;
    case Op::Round:
        result = std::round(x);
        break;
    case Op::Exp:
        result = std::exp(x);
        break;
    case Op::Ln:
    case Op::Log10:
        // Written as a negation so that NaN is refused too; `x <= 0.0` would let it through.
        if (!(x > 0.0))
            return ZrExpressionFault::kNonPositiveLog;
        result = op == Op::Ln ? std::log(x) : std::log10(x);
        break;
    default:
        return ZrExpressionFault::kNotParsed;
    }
    return ZrExpressionFault::kNone;
}

ZrExpressionFault applyBinary(Op op, double a, double b, double& result) {
    switch (op) {
    case Op::Add:
        result = a + b;
        break;
    case Op::Subtract:
        result = a - b;
        break;
    case Op::Multiply:
        result = a * b;
        break;
    case Op::Divide:
    case Op::Remainder:
        // Also true for -0.0. The remainder takes the sign of the dividend, so -7 % 3 gives -1.
        if (b == 0.0)
            return ZrExpressionFault::kDivisionByZero;
        result = op == Op::Divide ? a / b : std::fmod(a, b);
        break;
    case Op::Power:
        // pow() would give infinity here, which would be reported as a result too large; 0 ^ -1
        // gets the more exact reason.
        if (a == 0.0 && b < 0.0)
            return ZrExpressionFault::kNoRealPower;
        result = std::pow(a, b);
        // A negative base with a fractional exponent, such as (-8) ^ 0.5, gives NaN.
        if (std::isnan(result))
            return ZrExpressionFault::kNoRealPower;
        break;
    case Op::Atan2:
        result = std::atan2(a, b);
        break;
    case Op::Min:
        result = std::fmin(a, b);
        break;
    case Op::Max:
        result = std::fmax(a, b);
        break;
    default:
        return ZrExpressionFault::kNotParsed;
    }
    return ZrExpressionFault::kNone;
}

bool isUnary(Op op) {
    // Leans on the order of Op: what stands from Sin to Log10 takes one value, except Atan2. An
    // operation of two values added inside that range would be run with one.
    return op == Op::Negate || (op >= Op::Sin && op <= Op::Log10 && op != Op::Atan2);
}

} // namespace

ZrExpressionFault evaluate(const Code& code, const double* values, double& result) {
    if (!code.valid)
        return ZrExpressionFault::kNotParsed;
    return evaluate(code.nodes.data(), code.nodes.size(), values, result);
}

ZrExpressionFault evaluate(const Node* nodes, std::size_t count, const double* values,
                           double& result) {
    // For `2 * a - b` with a = 3 and b = 4 the nodes are 2, a, Multiply, b, Subtract, and the
    // stack goes 2; 2 3; 6; 6 4; 2.
    std::array<double, kStackSize> stack;
    std::size_t top = 0;
    for (const Node& node : std::span(nodes, count)) {
        ZrExpressionFault fault = ZrExpressionFault::kNone;
        if (node.op == Op::Number) {
            stack[top++] = node.number;
            continue;
        }
        if (node.op == Op::Name) {
            stack[top++] = values[node.arg];
            continue;
        }
        if (isUnary(node.op)) {
            fault = applyUnary(node.op, stack[top - 1], stack[top - 1]);
        } else {
            // The right operand was pushed last, so it is on top; the result replaces the left one
            // below it.
            --top;
            fault = applyBinary(node.op, stack[top - 1], stack[top], stack[top - 1]);
        }
        // Tested at each operation, because a later one could hide an overflow: 1 / exp(1000)
        // would otherwise come out as 0.
        if (fault == ZrExpressionFault::kNone && !std::isfinite(stack[top - 1]))
            fault = ZrExpressionFault::kNotFinite;
        if (fault != ZrExpressionFault::kNone)
            return fault;
    }
    // Numbers and names are pushed untested, so an expression that is a single name is checked
    // here.
    if (!std::isfinite(stack[0]))
        return ZrExpressionFault::kNotFinite;
    result = stack[0];
    return ZrExpressionFault::kNone;
}

const Function* findFunction(std::wstring_view name) {
    for (const Function& function : kFunctions)
        if (function.name == name)
            return &function;
    return nullptr;
}

std::span<const Function> functions() {
    return kFunctions;
}

bool findConstant(std::wstring_view name, double& value) {
    if (name == L"pi")
        value = std::numbers::pi;
    else if (name == L"e")
        value = std::numbers::e;
    else
        return false;
    return true;
}

bool findUnit(std::wstring_view name, ZrLengthUnit baseUnit, double& factor) {
    for (std::size_t i = 0; i < kLengthUnits.size(); ++i)
        if (kLengthUnits[i] == name) {
            // With centimetres as base unit, `in` gives 25.4 / 10 = 2.54. Angles ignore the base
            // unit and become radians, which the trigonometric functions take.
            factor = kMillimetres[i] / millimetres(baseUnit);
            return true;
        }
    if (name == L"deg")
        factor = std::numbers::pi / 180.0;
    else if (name == L"rad")
        factor = 1.0;
    else
        return false;
    return true;
}

bool startsName(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_';
}

bool continuesName(wchar_t c) {
    return startsName(c) || (c >= L'0' && c <= L'9');
}

} // namespace ZrExpressionCode
