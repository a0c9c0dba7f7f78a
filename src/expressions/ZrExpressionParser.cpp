// ZrExpressionParser.cpp - reading an expression's text into its postfix tree.
//
// A recursive descent whose every cycle passes unary(), which counts the depth:
// recursion stops at ZrExpression::kMaxDepth whatever the text, and the value
// stack the tree needs is counted as nodes are emitted.
#include "expressions/ZrExpressionCode.h"

#include "platform/ZrNumberText.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace ZrExpressionCode {

namespace {

// Turns the text of an expression into postfix nodes, a list of distinct names and the place of
// each reference, or into one error with its position. parse() clears the old results and runs a
// Parser, whose methods follow the precedence: expression() calls term(), then come unary(),
// power() and primary(), which goes back to expression() for parentheses and function arguments.
// They share the read position and emit an operation after its operands. A method that fails
// records the error and returns false, and its callers return at once, so the first error stands.
bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

std::wstring quoted(std::wstring_view text) {
    return L"\"" + std::wstring(text) + L"\"";
}

// Good for one run: position, depth and stack count start at zero and are not reset. mText views
// the characters of `code.text`, so that text must stay unchanged meanwhile.
class Parser {
public:
    Parser(Code& code, ZrLengthUnit baseUnit)
        : mCode(code), mText(code.text.kwszPtr(), static_cast<std::size_t>(code.text.length())),
          mBaseUnit(baseUnit) {}

    void run() {
        // Checked first, so that positions fit the int they are stored in. The error points at the
        // first character too many.
        if (mText.size() > static_cast<std::size_t>(ZrExpression::kMaxLength)) {
            fail(ZrExpression::kMaxLength, L"the expression is longer than " +
                                               decimal(ZrExpression::kMaxLength) + L" characters");
            return;
        }
        skipBlanks();
        if (atEnd()) {
            fail(0, L"the expression is empty");
            return;
        }
        if (!expression())
            return;
        skipBlanks();
        if (!atEnd()) {
            unexpected();
            return;
        }
        mCode.valid = true;
    }

private:
    bool atEnd() const { return mNext >= mText.size(); }
    // Moves past blanks, so afterwards mNext stands on the character returned and ++mNext consumes
    // it. The end reads as a null character, which no test for an operator matches.
    wchar_t peek() {
        skipBlanks();
        return atEnd() ? L'\0' : mText[mNext];
    }
    void skipBlanks() {
        while (!atEnd() && isBlank(mText[mNext]))
            ++mNext;
    }
    int position() const { return static_cast<int>(mNext); }

    bool fail(int position, const std::wstring& message) {
        mCode.error.position = position;
        mCode.error.message = message.c_str();
        return false;
    }

    std::wstring_view nameAt(std::size_t start) const {
        std::size_t end = start;
        while (end < mText.size() && continuesName(mText[end]))
            ++end;
        return mText.substr(start, end - start);
    }

    // The text at mNext cannot go where it stands: say why.
    bool unexpected() {
        const wchar_t c = mText[mNext];
        if (c == L')')
            return fail(position(), L"this \")\" has no matching \"(\"");
        if (c == L',')
            return fail(position(), L"\",\" separates the arguments of a function only");
        if (startsName(c)) {
            const std::wstring_view word = nameAt(mNext);
            double factor = 0.0;
            // After `a`, the word `mm` is reported as a misplaced unit, while `b` is reported as
            // lacking an operator before it.
            if (findUnit(word, mBaseUnit, factor))
                return fail(position(), quoted(word) + L" may follow only a number");
            return fail(position(), L"an operator is missing before " + quoted(word));
        }
        if (isDigit(c) || c == L'.' || c == L'(')
            return fail(position(),
                        L"an operator is missing before " + quoted(mText.substr(mNext, 1)));
        return notAllowed();
    }

    bool notAllowed() {
        const wchar_t c = mText[mNext];
        // Control characters would not show in the message, so their code is given instead, as
        // U+0007.
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
            wchar_t code[16];
            std::swprintf(code, 16, L"U+%04X", static_cast<unsigned>(c));
            return fail(position(), std::wstring(L"the character ") + code + L" is not allowed");
        }
        return fail(position(), quoted(mText.substr(mNext, 1)) + L" is not allowed here");
    }

    bool push(Node node) {
        // mStack follows the height the evaluator's stack will have at this node, which is what
        // lets evaluate() index its array untested.
        if (++mStack > kStackSize)
            return fail(position(), tooDeep());
        mCode.nodes.push_back(node);
        return true;
    }
    // An operation that takes `operands` values and leaves one.
    void apply(Op op, int operands = 2) {
        mStack -= operands - 1;
        mCode.nodes.push_back(Node{op});
    }
    static std::wstring tooDeep() {
        return L"the expression nests more than " + decimal(ZrExpression::kMaxDepth) +
               L" levels deep";
    }

    bool expression() {
        if (!term())
            return false;
        // Each operation is emitted as soon as its right side is read, so equal precedence groups
        // from the left: `8 - 3 - 2` becomes 8 3 Subtract 2 Subtract, which is 3.
        for (wchar_t c = peek(); c == L'+' || c == L'-'; c = peek()) {
            ++mNext;
            if (!term())
                return false;
            apply(c == L'+' ? Op::Add : Op::Subtract);
        }
        return true;
    }

    bool term() {
        if (!unary())
            return false;
        for (wchar_t c = peek(); c == L'*' || c == L'/' || c == L'%'; c = peek()) {
            ++mNext;
            if (!unary())
                return false;
            apply(c == L'*' ? Op::Multiply : c == L'/' ? Op::Divide : Op::Remainder);
        }
        return true;
    }

    // The sign is applied after power() has taken its exponent, so `-2^2` is -4. The depth is
    // given back on success alone; a failure ends the whole parse anyway.
    bool unary() {
        if (++mDepth > ZrExpression::kMaxDepth)
            return fail(position(), tooDeep());
        const wchar_t c = peek();
        bool parsed = false;
        if (c == L'-' || c == L'+') {
            ++mNext;
            parsed = unary();
            if (parsed && c == L'-')
                apply(Op::Negate, 1);
        } else {
            parsed = power();
        }
        --mDepth;
        return parsed;
    }

    bool power() {
        if (!primary())
            return false;
        if (peek() != L'^')
            return true;
        ++mNext;
        // Taking the exponent through unary() allows `2^-1` and groups from the right: `2^3^2` is
        // 2^9 = 512.
        if (!unary())
            return false;
        apply(Op::Power);
        return true;
    }

    bool primary() {
        const wchar_t c = peek();
        if (atEnd())
            return fail(position(), L"a number, a name or \"(\" is missing at the end");
        // A point starts a number only with a digit after it: `.5` is read, a lone `.` is refused.
        if (isDigit(c) || (c == L'.' && mNext + 1 < mText.size() && isDigit(mText[mNext + 1])))
            return number();
        if (c == L'(') {
            ++mNext;
            return expression() && close();
        }
        if (startsName(c))
            return word();
        if (c == L')' || c == L',' || c == L'*' || c == L'/' || c == L'%' || c == L'^')
            return fail(position(), L"a number, a name or \"(\" is missing before " +
                                        quoted(mText.substr(mNext, 1)));
        return notAllowed();
    }

    bool close() {
        if (peek() == L')') {
            ++mNext;
            return true;
        }
        if (atEnd())
            return fail(position(), L"a \")\" is missing at the end");
        return unexpected();
    }

    bool number() {
        const int start = position();
        const wchar_t* begin = mText.data() + mNext;
        const wchar_t* end = begin;
        double value = 0.0;
        if (ZrNumberText::scanReal(begin, value, end) != ZrNumberText::Scan::ok)
            return fail(start, L"the number is out of range");
        mNext += static_cast<std::size_t>(end - begin);
        const std::size_t afterNumber = mNext;
        skipBlanks();
        double factor = 1.0;
        // The word must be a unit as a whole: `2 in` with millimetres as base unit becomes 50.8,
        // but in `2 inch` the word is left unread and then reported as lacking an operator.
        if (!atEnd() && startsName(mText[mNext]) && findUnit(nameAt(mNext), mBaseUnit, factor)) {
            mNext += nameAt(mNext).size();
            // The factor goes into the stored number, so the tree is tied to this base unit.
            value *= factor;
            // A number in range can leave it here, such as 1e308 ft in millimetres.
            if (!std::isfinite(value))
                return fail(start, L"the number is out of range");
        } else {
            mNext = afterNumber;
        }
        return push(Node{Op::Number, 0, value});
    }

    bool word() {
        const int start = position();
        const std::wstring_view name = nameAt(mNext);
        mNext += name.size();
        // Functions, constants and units are tried before names, so such a word never becomes a
        // reference.
        if (const Function* function = findFunction(name))
            return call(*function, start);
        double value = 0.0;
        if (findConstant(name, value))
            return push(Node{Op::Number, 0, value});
        double factor = 0.0;
        if (findUnit(name, mBaseUnit, factor))
            return fail(start, quoted(name) + L" may follow only a number");
        if (peek() == L'(')
            return fail(start, quoted(name) + L" is not a function");
        return reference(name, start);
    }

    bool reference(std::wstring_view name, int start) {
        // A name used again gets its first index: `a * b + a` has the names a and b and references
        // to 0, 1, 0. The map's keys view the text itself.
        auto [it, added] = mNameIndexes.emplace(name, static_cast<int>(mCode.names.size()));
        if (added)
            mCode.names.push_back(std::wstring(name).c_str());
        mCode.references.push_back(Reference{start, static_cast<int>(name.size()), it->second});
        return push(Node{Op::Name, it->second});
    }

    // Emits the arguments first and the operation after them: `min(4, 2, 3)` becomes 4 2 Min 3
    // Min, and `atan2(1, 2)` becomes 1 2 Atan2, whose operation waits until the count is known to
    // be right.
    bool call(const Function& function, int start) {
        if (peek() != L'(')
            return fail(start, quoted(function.name) + L" needs its arguments in parentheses: " +
                                   std::wstring(function.name) + L"(...)");
        ++mNext;
        int arguments = 0;
        // The body runs before the test, so `sin()` fails in primary(), which finds no value
        // before the `)`.
        do {
            if (arguments > 0)
                ++mNext; // the comma
            if (!expression())
                return false;
            ++arguments;
            // min and max fold each further argument in, so the stack stays flat.
            if (arguments > 1 && function.maxArguments == 0)
                apply(function.op);
        } while (peek() == L',');
        if (!close())
            return false;
        if (arguments < function.minArguments ||
            (function.maxArguments != 0 && arguments > function.maxArguments))
            return fail(start, argumentCount(function));
        if (function.maxArguments != 0)
            apply(function.op, arguments);
        return true;
    }

    static std::wstring argumentCount(const Function& function) {
        const std::wstring name = quoted(function.name);
        if (function.maxArguments == 0)
            return name + L" takes " + decimal(function.minArguments) + L" or more arguments";
        if (function.minArguments == 1)
            return name + L" takes one argument";
        return name + L" takes " + decimal(function.minArguments) + L" arguments";
    }

    Code& mCode;
    std::wstring_view mText;
    ZrLengthUnit mBaseUnit;
    std::size_t mNext = 0;
    int mDepth = 0;
    int mStack = 0;
    std::unordered_map<std::wstring_view, int, TextHash> mNameIndexes;
};

} // namespace

void parse(Code& code, ZrLengthUnit baseUnit) {
    code.nodes.clear();
    code.names.clear();
    code.references.clear();
    code.error = ZrExpressionError();
    code.valid = false;
    Parser(code, baseUnit).run();
    if (!code.valid) {
        // Drops what was read before the error, so an invalid expression has no names and
        // renamed() returns its text unchanged.
        code.nodes.clear();
        code.names.clear();
        code.references.clear();
    }
}

} // namespace ZrExpressionCode
