// ZrExpressionCode.h - the parsed form of an expression and the words it knows.
//
// The tree is kept in postfix order: each node follows its operands, so that
// evaluation is one loop over the nodes with a value stack of bounded size and
// no recursion. The parser refuses a text whose stack would pass kStackSize.
// Internal to the library.
#pragma once

#include <zrparameter/expressions/ZrExpression.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZrExpressionCode {

enum class Op : std::uint8_t {
    Number, // pushes `number`
    Name,   // pushes the value of name `arg`
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Sqrt,
    Abs,
    Floor,
    Ceil,
    Round,
    Exp,
    Ln,
    Log10,
    Min, // of the two values on top; min(a, b, c) is two of them
    Max,
};

struct Node {
    Op op;
    std::int32_t arg = 0;
    double number = 0.0;
};

// Where the text names `name`, for rewriting it.
struct Reference {
    int position;
    int length;
    int name;
};

// The deepest value stack evaluation needs; the parser keeps every tree within it.
constexpr int kStackSize = 4 * ZrExpression::kMaxDepth + 8;

struct Code {
    ZrString text;
    std::vector<Node> nodes;
    std::vector<ZrString> names;
    std::vector<Reference> references;
    ZrExpressionError error;
    bool valid = false;
};

// Parses `code.text` into `code`, with numbers of a length unit in `baseUnit`.
void parse(Code& code, ZrLengthUnit baseUnit);

ZrExpressionFault evaluate(const Code& code, const double* values, double& result);
// The same for `count` nodes of a tree that parsed, wherever they are kept.
ZrExpressionFault evaluate(const Node* nodes, std::size_t count, const double* values,
                           double& result);

// A function of the expressions: its name, its operation and how many arguments
// it takes (maxArguments 0: any number from minArguments on).
struct Function {
    std::wstring_view name;
    Op op;
    int minArguments;
    int maxArguments;
};

const Function* findFunction(std::wstring_view name);
// Every function, in a fixed order.
std::span<const Function> functions();
// The value of constant `name` (pi, e); false for other names.
bool findConstant(std::wstring_view name, double& value);
// The factor that turns a number in unit `name` into base units; false for other names.
bool findUnit(std::wstring_view name, ZrLengthUnit baseUnit, double& factor);

bool startsName(wchar_t c);
bool continuesName(wchar_t c);

// Hashes for the standard containers of this folder. They are the library's own
// (hidden) types, so the containers' code built on them is not exported with the
// library, as it would be over standard and exported types alone.
struct TextHash {
    std::size_t operator()(std::wstring_view text) const noexcept {
        return std::hash<std::wstring_view>{}(text);
    }
};
struct PointerHash {
    std::size_t operator()(const void* pointer) const noexcept {
        return std::hash<const void*>{}(pointer);
    }
};

// `value` in decimal digits. Written out, since the standard library's number
// formatting would export its digit table with the library.
inline std::wstring decimal(int value) {
    std::wstring digits;
    long long rest = value < 0 ? -static_cast<long long>(value) : value;
    do {
        digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    return value < 0 ? L"-" + digits : digits;
}

// Asks for the memory at `address` ahead of its use: a hint, and nothing where the
// compiler knows none.
inline void prefetch(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

} // namespace ZrExpressionCode

struct ZrExpression::Program : ZrExpressionCode::Code {};

// The parsed tree of an expression, for the library's own passes over many of them.
struct ZrExpressionAccess {
    // Null for a moved-from expression.
    static const ZrExpressionCode::Code* code(const ZrExpression& expression) {
        return expression.mpProgram;
    }
};
