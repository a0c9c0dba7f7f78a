// ZrConstantExpression.cpp - the built-in host's constant-expression evaluator.
#include "host/ZrConstantExpression.h"

#include "platform/ZrNumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ZrConstantExpression {

namespace {

// Parentheses and unary signs deeper than this are refused, so that a hostile
// text cannot exhaust the stack.
constexpr int kMaxDepth = 200;

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// An integer always lies in the 32-bit range, so that the sum, difference or
// product of two integers is exact in 64 bits.
struct Number {
    bool isInteger = true;
    std::int64_t integer = 0;
    double real = 0.0;

    // A value outside the 32-bit range becomes a real here, so 2147483647 + 1 gives 2147483648.0
    // instead of wrapping. This keeps the range rule that `apply` relies on for its exact 64-bit
    // arithmetic.
    static Number of(std::int64_t value) {
        return fitsInt32(value) ? Number{true, value, 0.0} : ofReal(static_cast<double>(value));
    }
    static Number ofReal(double value) { return Number{false, 0, value}; }
    double asReal() const { return isInteger ? static_cast<double>(integer) : real; }
};

using Result = std::optional<Number>;

// Overflow ends the evaluation here: 1e308 * 10 is infinite and so gives no result.
Result realResult(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return Number::ofReal(value);
}

// Division is handled first because it makes a real even of two integers: 7 / 2 gives 3.5 and 4 /
// 2 gives 2.0. Any operator other than '/', '+' and '-' is taken as '*', so callers must pass one
// of these four.
Result apply(wchar_t op, const Number& left, const Number& right) {
    if (op == L'/') {
        if (right.asReal() == 0.0)
            return std::nullopt;
        return realResult(left.asReal() / right.asReal());
    }
    if (left.isInteger && right.isInteger) {
        const std::int64_t a = left.integer;
        const std::int64_t b = right.integer;
        return Number::of(op == L'+' ? a + b : op == L'-' ? a - b : a * b);
    }
    const double a = left.asReal();
    const double b = right.asReal();
    return realResult(op == L'+' ? a + b : op == L'-' ? a - b : a * b);
}

// Negating the integer -2147483648 gives the real 2147483648.0, since the positive value no longer
// fits in 32 bits.
Result negate(const Number& operand) {
    return operand.isInteger ? Number::of(-operand.integer) : Number::ofReal(-operand.real);
}

// Recursive descent with one method per precedence level: `expression` calls `term`, which calls
// `factor`. They share the read position `mpNext`, and an empty Result from any level passes up
// and ends the parse.
class Parser {
public:
    explicit Parser(const wchar_t* text) : mpNext(text) {}

    Result parseAll() {
        Result value = expression();
        // Text left over after a complete expression, as in "2 3", makes the whole text not a
        // constant.
        return value && peek() == L'\0' ? value : std::nullopt;
    }

private:
    // Moves `mpNext` past the spaces for good, so a caller that has just peeked can read the
    // character directly with `*mpNext++`.
    wchar_t peek() {
        while (ZrNumberText::isSpace(*mpNext))
            ++mpNext;
        return *mpNext;
    }

    // The loop groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. A failed right operand
    // empties `value`, which also stops the loop.
    Result expression() {
        Result value = term();
        while (value && (peek() == L'+' || peek() == L'-')) {
            const wchar_t op = *mpNext++;
            const Result right = term();
            value = right ? apply(op, *value, *right) : std::nullopt;
        }
        return value;
    }

    Result term() {
        Result value = factor();
        while (value && (peek() == L'*' || peek() == L'/')) {
            const wchar_t op = *mpNext++;
            const Result right = factor();
            value = right ? apply(op, *value, *right) : std::nullopt;
        }
        return value;
    }

    // Every nesting goes through here, so one counter bounds the recursion. The innermost number
    // takes a level too. The early return leaves `mDepth` raised, which doesn't matter because the
    // empty result fails the whole parse.
    Result factor() {
        if (++mDepth > kMaxDepth)
            return std::nullopt;
        Result value = nestedFactor();
        --mDepth;
        return value;
    }

    Result nestedFactor() {
        const wchar_t c = peek();
        if (c == L'+' || c == L'-') {
            ++mpNext;
            // A sign applies to the next factor only and may repeat: -2 * 3 is (-2) * 3, and --5
            // is 5.
            const Result operand = factor();
            return operand && c == L'-' ? negate(*operand) : operand;
        }
        if (c == L'(') {
            ++mpNext;
            const Result value = expression();
            if (!value || peek() != L')')
                return std::nullopt;
            ++mpNext;
            return value;
        }
        return number();
    }

    // A literal without a point or an exponent is an integer while it fits.
    Result number() {
        const wchar_t* start = mpNext;
        double real = 0.0;
        const wchar_t* end = start;
        // The first character must be a digit or a point. Signs were already taken by
        // `nestedFactor`, and names or an empty operand stop here.
        if ((*start != L'.' && (*start < L'0' || *start > L'9')) ||
            ZrNumberText::scanReal(start, real, end) != ZrNumberText::Scan::ok)
            return std::nullopt;
        mpNext = end;
        // The spelling decides the type, not the value: "2.0" and "1e3" are reals although both
        // are whole.
        for (const wchar_t* c = start; c != end; ++c)
            if (*c == L'.' || *c == L'e' || *c == L'E')
                return Number::ofReal(real);
        std::int64_t integer = 0;
        const wchar_t* integerEnd = start;
        // A literal too wide for 32 bits ends up real either way. So -2147483648 is the real
        // 2147483648.0 negated, while -2147483647 - 1 is an integer.
        if (ZrNumberText::scanInteger(start, integer, integerEnd) == ZrNumberText::Scan::ok)
            return Number::of(integer);
        return Number::ofReal(real);
    }

    const wchar_t* mpNext;
    int mDepth = 0;
};

} // namespace

bool evaluate(const wchar_t* text, ZrDbEvalVariant& value) {
    if (!text)
        return false;
    const Result result = Parser(text).parseAll();
    if (!result)
        return false;
    if (result->isInteger) {
        // The cast loses nothing, because `Number::of` keeps integers within 32 bits.
        value = static_cast<std::int32_t>(result->integer);
        value.setResultType(ZrDb::kResultInteger);
    } else {
        value = result->asReal();
        value.setResultType(ZrDb::kResultReal);
    }
    return true;
}

} // namespace ZrConstantExpression
