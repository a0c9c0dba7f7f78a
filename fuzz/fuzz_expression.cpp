// fuzz_expression.cpp - the expression parser and evaluator against a small reference.
//
// The first byte chooses the mode. Odd: the rest is a text, which must parse or
// say where and why not; a text that parses evaluates without trouble, and the
// text its names are rewritten in parses to the same value. Even: the rest
// drives a generator of fully parenthesised expression trees whose values a
// recursive reference evaluator computes beside; the parsed text must give the
// same value, or the same fault, bit for bit.
#include "FuzzCheck.h"

#include <zrparameter/expressions/ZrExpression.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Each choice of the generator is drawn from the input, and generate writes the text of a tree in
// the same recursion that computes its value, so the two describe the same expression. An Outcome
// carries either a finite value or a fault up the tree. The parsed expression gets its variables
// through valuesFor, from the same table the generator uses, and same compares the two results.
// checkText has no reference value, so it compares an expression with its own renamed form.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : mpData(data), mSize(size) {}
    bool empty() const { return mNext >= mSize; }
    // The limit must not be zero. Once the input is used up each choice is 0, which makes generate
    // write the leaf "(0 mm)" and so ends open branches.
    unsigned take(unsigned below) { return empty() ? 0 : mpData[mNext++] % below; }

private:
    const std::uint8_t* mpData;
    std::size_t mSize;
    std::size_t mNext = 0;
};

const char* const kNames[] = {"a", "b", "w_1"};
constexpr double kNameValues[] = {3.5, -2.0, 0.25};

struct Outcome {
    ZrExpressionFault fault = ZrExpressionFault::kNone;
    double value = 0.0;
};

Outcome fault(ZrExpressionFault kind) {
    return Outcome{kind, 0.0};
}

Outcome checked(double value) {
    // Overflow in an inner node becomes a fault at once, so no infinity or NaN reaches an outer
    // operator.
    return std::isfinite(value) ? Outcome{ZrExpressionFault::kNone, value}
                                : fault(ZrExpressionFault::kNotFinite);
}

// Writes a random expression into `text` and answers its value by the rules of
// arithmetic the expressions document, computed the plain recursive way.
Outcome generate(Bytes& bytes, int depth, std::string& text) {
    // Below 3 there are only leaves, so depth 12 or the end of the input stops the recursion.
    // Otherwise 3 to 6 give a binary operator, 7 a negation, 8 and 9 a function.
    const unsigned kind = depth >= 12 || bytes.empty() ? bytes.take(3) : bytes.take(10);
    if (kind == 0 || kind == 1) { // a number, maybe with a unit
        std::string number = std::to_string(bytes.take(200));
        if (bytes.take(2))
            number += "." + std::to_string(bytes.take(100));
        double value = 0.0;
        // The value is read back from the written digits, so it is rounded as the decimal text
        // demands: 12 and 5 give "12.5" and exactly that number.
        std::from_chars(number.data(), number.data() + number.size(), value);
        static const char* const units[] = {"mm", "cm", "m", "in", "ft", "deg", "rad"};
        static const double factors[] = {1.0, 10.0, 1000.0, 25.4, 304.8, std::numbers::pi / 180.0,
                                         1.0};
        // Choices 7 to 9 leave the number without a unit. With 4, "12.5 ft" counts as 12.5 * 304.8
        // = 3810.
        const unsigned unit = bytes.take(10);
        text += "(" + number;
        if (unit < 7) {
            text += std::string(" ") + units[unit];
            value *= factors[unit];
        }
        text += ")";
        return checked(value);
    }
    if (kind == 2) {
        const unsigned name = bytes.take(4);
        if (name == 3) {
            text += "pi";
            return checked(std::numbers::pi);
        }
        text += kNames[name];
        return checked(kNameValues[name]);
    }
    if (kind <= 6) { // a binary operator
        static const char ops[] = "+-*/%^";
        const char op = ops[bytes.take(6)];
        text += "(";
        // Both operands are generated before a fault is looked at, because the text must be
        // complete even when the left one has failed.
        const Outcome left = generate(bytes, depth + 1, text);
        text += std::string(" ") + op + " ";
        const Outcome right = generate(bytes, depth + 1, text);
        text += ")";
        // The left fault wins when both sides have one, so the order of these tests is part of the
        // expected result.
        if (left.fault != ZrExpressionFault::kNone)
            return left;
        if (right.fault != ZrExpressionFault::kNone)
            return right;
        const double a = left.value;
        const double b = right.value;
        switch (op) {
        case '+':
            return checked(a + b);
        case '-':
            return checked(a - b);
        case '*':
            return checked(a * b);
        case '/':
            // The divisor is tested first, since 0 / 0 and 1 / 0 would otherwise come out of
            // checked as not finite.
            return b == 0.0 ? fault(ZrExpressionFault::kDivisionByZero) : checked(a / b);
        case '%':
            // fmod takes the sign of the dividend, so -7 % 3 is -1.
            return b == 0.0 ? fault(ZrExpressionFault::kDivisionByZero) : checked(std::fmod(a, b));
        default:
            // Zero to a negative power would be infinite, and a negative base with a fractional
            // exponent gives NaN; both count as having no real power. A mere overflow such as 199
            // ^ 199 is left to checked.
            if ((a == 0.0 && b < 0.0) || std::isnan(std::pow(a, b)))
                return fault(ZrExpressionFault::kNoRealPower);
            return checked(std::pow(a, b));
        }
    }
    if (kind == 7) {
        text += "(-";
        const Outcome operand = generate(bytes, depth + 1, text);
        text += ")";
        return operand.fault != ZrExpressionFault::kNone ? operand : checked(-operand.value);
    }
    static const char* const functions[] = {"sqrt", "ln", "asin", "cos", "abs", "floor", "min"};
    const unsigned function = bytes.take(7);
    text += std::string(functions[function]) + "(";
    const Outcome x = generate(bytes, depth + 1, text);
    // For functions of one argument this stays without a fault, so the test of y below lets them
    // through.
    Outcome y;
    if (function == 6) {
        text += ", ";
        y = generate(bytes, depth + 1, text);
    }
    text += ")";
    if (x.fault != ZrExpressionFault::kNone)
        return x;
    if (y.fault != ZrExpressionFault::kNone)
        return y;
    switch (function) {
    case 0:
        return x.value < 0 ? fault(ZrExpressionFault::kNegativeRoot) : checked(std::sqrt(x.value));
    case 1:
        return x.value > 0 ? checked(std::log(x.value)) : fault(ZrExpressionFault::kNonPositiveLog);
    case 2:
        return x.value < -1 || x.value > 1 ? fault(ZrExpressionFault::kOutsideUnitRange)
                                           : checked(std::asin(x.value));
    case 3:
        return checked(std::cos(x.value));
    case 4:
        return checked(std::fabs(x.value));
    case 5:
        return checked(std::floor(x.value));
    default:
        return checked(std::fmin(x.value, y.value));
    }
}

// The values of `expression`'s names, in its order.
std::vector<double> valuesFor(const ZrExpression& expression) {
    std::vector<double> values;
    for (int i = 0; i < expression.nameCount(); ++i) {
        const std::string name = expression.name(i).toUtf8();
        // Unknown names get 1, with or without the prefix, and "renamed_a" gets the 3.5 of "a", so
        // renaming does not change a value.
        double value = 1.0;
        for (std::size_t k = 0; k < 3; ++k)
            if (name == kNames[k] || name == std::string("renamed_") + kNames[k])
                value = kNameValues[k];
        values.push_back(value);
    }
    return values;
}

Outcome evaluate(const ZrExpression& expression) {
    const std::vector<double> values = valuesFor(expression);
    Outcome outcome;
    outcome.fault = expression.evaluate(values.data(), outcome.value);
    return outcome;
}

bool same(const Outcome& a, const Outcome& b) {
    // Values count only when neither side failed. The comparison takes 0.0 and -0.0 as equal.
    return a.fault == b.fault && (a.fault != ZrExpressionFault::kNone || a.value == b.value);
}

void checkText(const ZrString& text) {
    const ZrExpression expression = ZrExpression::parse(text);
    if (!expression.isValid()) {
        ZR_FUZZ_CHECK(expression.error().position >= 0);
        // A position equal to the length is allowed, for a text that breaks off at its end.
        ZR_FUZZ_CHECK(expression.error().position <= text.length());
        ZR_FUZZ_CHECK(!expression.error().message.isEmpty());
        return;
    }
    const Outcome outcome = evaluate(expression);
    ZR_FUZZ_CHECK(outcome.fault != ZrExpressionFault::kNotParsed);
    ZR_FUZZ_CHECK(outcome.fault != ZrExpressionFault::kNone || std::isfinite(outcome.value));
    // The first few names get a prefix; the tree stays the same, unless the longer
    // text passes the length limit or a name already carried the prefix.
    const int renaming = std::min(expression.nameCount(), 8);
    bool prefixed = false;
    // All names are looked at, beyond the first eight too: with "a" and "renamed_a" in one text,
    // renaming the first would merge the two and lower the name count.
    for (int i = 0; i < expression.nameCount(); ++i)
        prefixed = prefixed || expression.name(i).toUtf8().rfind("renamed_", 0) == 0;
    ZrString rewritten = text;
    for (int i = 0; i < renaming; ++i) {
        const std::string name = expression.name(i).toUtf8();
        // The text is parsed again in each round because the previous renaming moved the names
        // within it.
        rewritten = ZrExpression::parse(rewritten).renamed(expression.name(i),
                                                           ZrString::fromUtf8("renamed_" + name));
    }
    if (prefixed || rewritten.length() > ZrExpression::kMaxLength)
        return;
    const ZrExpression renamed = ZrExpression::parse(rewritten);
    ZR_FUZZ_CHECK(renamed.isValid());
    ZR_FUZZ_CHECK(renamed.nameCount() == expression.nameCount());
    for (int i = 0; i < renaming; ++i)
        ZR_FUZZ_CHECK(renamed.name(i).toUtf8() == "renamed_" + expression.name(i).toUtf8());
    // The outcomes may both be faults; they only have to be the same one.
    ZR_FUZZ_CHECK(same(evaluate(renamed), outcome));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (data[0] % 2) {
        checkText(
            ZrString::fromUtf8(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
        return 0;
    }
    Bytes bytes(data + 1, size - 1);
    std::string text;
    const Outcome expected = generate(bytes, 0, text);
    const ZrExpression expression = ZrExpression::parse(ZrString::fromUtf8(text));
    if (!expression.isValid()) {
        std::fprintf(stderr, "%s: %s\n", text.c_str(), expression.error().message.toUtf8().c_str());
        // This is bound to fail here; it stands after the output so that the generated text is
        // printed first.
        ZR_FUZZ_CHECK(expression.isValid());
    }
    const Outcome actual = evaluate(expression);
    if (!same(expected, actual)) {
        // Seventeen significant digits are enough to tell any two different doubles apart.
        std::fprintf(stderr, "%s: expected %d %.17g, got %d %.17g\n", text.c_str(),
                     static_cast<int>(expected.fault), expected.value,
                     static_cast<int>(actual.fault), actual.value);
        ZR_FUZZ_CHECK(same(expected, actual));
    }
    return 0;
}
