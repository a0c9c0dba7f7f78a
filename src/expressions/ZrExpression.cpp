// ZrExpression.cpp - an expression over numbers and parameter names, parsed once.
#include <zrparameter/expressions/ZrExpression.h>

#include "expressions/ZrExpressionCode.h"

#include <string>
#include <string_view>

namespace {

// Manages the life of a parsed expression and answers questions about it, while the parsing and
// the arithmetic happen in ZrExpressionCode. An object owns its heap-allocated Program, which
// parse() fills from the text and the queries only read. A move leaves the source with a null
// pointer, so the queries reach the tree through codeOf(), which then supplies a shared empty
// expression. Callers of evaluate() pass their values in the order that name() and indexOfName()
// give.
std::wstring_view view(const ZrString& text) {
    return std::wstring_view(text.kwszPtr(), static_cast<std::size_t>(text.length()));
}

} // namespace

ZrString ZrExpressionFaultText(ZrExpressionFault fault) {
    switch (fault) {
    case ZrExpressionFault::kNone:
        return ZrString();
    case ZrExpressionFault::kNotParsed:
        return L"the expression does not parse";
    case ZrExpressionFault::kDivisionByZero:
        return L"division by zero";
    case ZrExpressionFault::kNegativeRoot:
        return L"square root of a negative number";
    case ZrExpressionFault::kOutsideUnitRange:
        return L"asin or acos of a number outside -1 to 1";
    case ZrExpressionFault::kNonPositiveLog:
        return L"logarithm of a number that is not positive";
    case ZrExpressionFault::kNoRealPower:
        return L"a power without a real result";
    case ZrExpressionFault::kNotFinite:
        return L"a result too large for a number";
    }
    return ZrString();
}

// Parsing the empty text leaves an error saying that the expression is empty, instead of a blank
// one; the unit has no effect, as no number is read.
ZrExpression::ZrExpression() : ZrExpression(new Program()) {
    ZrExpressionCode::parse(*mpProgram, ZrLengthUnit::kMillimetre);
}

ZrExpression::ZrExpression(Program* program) : mpProgram(program) {}

ZrExpression ZrExpression::parse(const ZrString& text, ZrLengthUnit baseUnit) {
    ZrExpression expression(new Program());
    expression.mpProgram->text = text;
    ZrExpressionCode::parse(*expression.mpProgram, baseUnit);
    return expression;
}

ZrExpression::ZrExpression(const ZrExpression& other) : mpProgram(new Program(*other.mpProgram)) {}

ZrExpression::ZrExpression(ZrExpression&& other) noexcept : mpProgram(other.mpProgram) {
    // Without this both destructors would delete the same tree.
    other.mpProgram = nullptr;
}

ZrExpression& ZrExpression::operator=(const ZrExpression& other) {
    if (this != &other) {
        // The copy is made before the old tree is deleted, so a failed allocation leaves this
        // expression as it was.
        Program* copy = new Program(*other.mpProgram);
        delete mpProgram;
        mpProgram = copy;
    }
    return *this;
}

ZrExpression& ZrExpression::operator=(ZrExpression&& other) noexcept {
    if (this != &other) {
        delete mpProgram;
        mpProgram = other.mpProgram;
        other.mpProgram = nullptr;
    }
    return *this;
}

ZrExpression::~ZrExpression() {
    delete mpProgram;
}

namespace {

// What a moved-from expression reads as: the empty one.
const ZrExpressionCode::Code& emptyCode() {
    // Built on first use and kept, since text(), error() and name() return references into it.
    static const ZrExpressionCode::Code code = [] {
        ZrExpressionCode::Code empty;
        ZrExpressionCode::parse(empty, ZrLengthUnit::kMillimetre);
        return empty;
    }();
    return code;
}

const ZrExpressionCode::Code& codeOf(const ZrExpressionCode::Code* program) {
    return program ? *program : emptyCode();
}

} // namespace

const ZrString& ZrExpression::text() const {
    return codeOf(mpProgram).text;
}

bool ZrExpression::isValid() const {
    return codeOf(mpProgram).valid;
}

const ZrExpressionError& ZrExpression::error() const {
    return codeOf(mpProgram).error;
}

int ZrExpression::nameCount() const {
    return static_cast<int>(codeOf(mpProgram).names.size());
}

const ZrString& ZrExpression::name(int index) const {
    // at() throws for an index outside the list; a negative one becomes a huge unsigned number and
    // throws too.
    return codeOf(mpProgram).names.at(static_cast<std::size_t>(index));
}

int ZrExpression::indexOfName(const ZrString& name) const {
    const std::vector<ZrString>& names = codeOf(mpProgram).names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// Copies the text between the references to `oldName` and puts `newName` in their place, so blanks
// and other names stay as typed. With a renamed to xy, `a + ab*a` has references at 0 and 7 and
// becomes `xy + ab*xy`. This needs the references in text order, which is how the parser adds
// them.
ZrString ZrExpression::renamed(const ZrString& oldName, const ZrString& newName) const {
    const ZrExpressionCode::Code& code = codeOf(mpProgram);
    const int index = indexOfName(oldName);
    if (index < 0)
        return code.text;
    const std::wstring_view text = view(code.text);
    std::wstring result;
    std::size_t copied = 0;
    for (const ZrExpressionCode::Reference& reference : code.references) {
        if (reference.name != index)
            continue;
        const auto position = static_cast<std::size_t>(reference.position);
        result.append(text.substr(copied, position - copied));
        result.append(view(newName));
        copied = position + static_cast<std::size_t>(reference.length);
    }
    result.append(text.substr(copied));
    return ZrString(result.c_str());
}

// `result` is written only when no fault is returned.
ZrExpressionFault ZrExpression::evaluate(const double* values, double& result) const {
    return ZrExpressionCode::evaluate(codeOf(mpProgram), values, result);
}

bool ZrExpression::isReservedName(const ZrString& name) {
    const std::wstring_view word = view(name);
    double ignored = 0.0;
    // Only whether the word is known matters here, so the unit passed is arbitrary. The match is
    // exact: `sin` is reserved, `Sin` is not.
    return ZrExpressionCode::findFunction(word) || ZrExpressionCode::findConstant(word, ignored) ||
           ZrExpressionCode::findUnit(word, ZrLengthUnit::kMillimetre, ignored);
}

ZrArray<ZrString> ZrExpression::functionNames() {
    ZrArray<ZrString> names;
    for (const ZrExpressionCode::Function& function : ZrExpressionCode::functions())
        names.append(ZrString(std::wstring(function.name).c_str()));
    return names;
}

// Checks the spelling alone: `sin` passes here although isReservedName() claims it, so naming a
// parameter takes both checks.
bool ZrExpression::isName(const ZrString& text) {
    const std::wstring_view word = view(text);
    if (word.empty() || !ZrExpressionCode::startsName(word[0]))
        return false;
    for (wchar_t c : word)
        if (!ZrExpressionCode::continuesName(c))
            return false;
    return true;
}
