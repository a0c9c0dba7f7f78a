// SampleExpression.cpp - evaluating a user parameter's expression.
#include "SampleExpression.h"

#include <cwchar>
#include <cwctype>
#include <functional>

namespace Sample {

namespace {

// Splits expression text into names and everything else, and builds evaluation, name checking and
// reference search on that split. evaluateExpression() replaces each name by its parameter's
// value, found by evaluating that parameter's expression in turn, and passes the resulting
// constant text to the host's evaluator. The set of names being evaluated is shared by the whole
// recursion and stops circular references.
bool startsIdentifier(wchar_t c) {
    return std::iswalpha(c) || c == L'_';
}
bool continuesIdentifier(wchar_t c) {
    return std::iswalnum(c) || c == L'_';
}

// Calls `onName` for every identifier of `text`, and `onOther` for every other run.
void splitNames(const std::wstring& text, const std::function<void(const std::wstring&)>& onName,
                const std::function<void(const std::wstring&)>& onOther) {
    // The runs come in order and cover the whole text, so joining them gives it back: "1.5*w2"
    // yields "1", ".", "5", "*" and then the name "w2".
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        if (startsIdentifier(text[i])) {
            while (i < text.size() && continuesIdentifier(text[i]))
                ++i;
            onName(text.substr(start, i - start));
        } else {
            // Digits run on (so "2e3" and "x1" stay whole); everything else one by one.
            ++i;
            while (i < text.size() && continuesIdentifier(text[i]) &&
                   continuesIdentifier(text[start]))
                ++i;
            onOther(text.substr(start, i - start));
        }
    }
}

// The first match wins; null entries are passed over, and without a collection no name is known.
const ZrParameter* findByName(const ZrParameterCollection* collection, const std::wstring& name) {
    if (!collection)
        return nullptr;
    for (const ZrParameter* parameter : collection->getParameters())
        if (parameter && parameter->getName().compare(name.c_str()) == 0)
            return parameter;
    return nullptr;
}

// The value as a number the evaluator reads back without loss.
std::wstring numberText(const ZrDbEvalVariant& value) {
    if (value.getType() != ZrDb::kDwgReal)
        return std::to_wstring(value.int64Value());
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.17g", value.realValue());
    return buffer;
}

} // namespace

bool evaluateExpression(const ZrString& expression, const ZrParameterCollection* collection,
                        ZrDbEvalVariant& value, std::set<std::wstring>& visiting) {
    bool known = true;
    std::wstring substituted;
    splitNames(
        expression.kwszPtr(),
        [&](const std::wstring& name) {
            // Each name has to be a parameter, so a function call such as "sin(1)" fails unless
            // one is named "sin". After a first failure no further name is looked up.
            const ZrParameter* other = known ? findByName(collection, name) : nullptr;
            // If a is "b" and b is "a", evaluating a enters b, then a, and fails when b comes up
            // again.
            if (!other || !visiting.insert(name).second) {
                known = false; // unknown name, or one that refers back to itself
                return;
            }
            ZrDbEvalVariant otherValue;
            known = evaluateExpression(other->getExpression(), collection, otherValue, visiting);
            // Taking the name out again lets it occur twice side by side, as in "b + b"; only
            // nesting counts as circular.
            visiting.erase(name);
            // The brackets keep the value one operand: with b = -2, "4-b" becomes "4-(-2)".
            substituted += L"(" + numberText(otherValue) + L")";
        },
        [&](const std::wstring& other) { substituted += other; });
    // When a name failed, the evaluator is not called and value is left as it was.
    return known && zrdbIsExpressionAConstant(substituted.c_str(), value);
}

bool isIdentifier(const ZrString& name) {
    const std::wstring text = name.kwszPtr();
    if (text.empty() || !startsIdentifier(text[0]))
        return false;
    for (wchar_t c : text)
        if (!continuesIdentifier(c))
            return false;
    return true;
}

// Compares whole names, so "width2 + 1" does not refer to "width".
bool refersTo(const ZrString& expression, const ZrString& name) {
    bool found = false;
    splitNames(
        expression.kwszPtr(),
        [&](const std::wstring& word) { found = found || name.compare(word.c_str()) == 0; },
        [](const std::wstring&) {});
    return found;
}

} // namespace Sample
