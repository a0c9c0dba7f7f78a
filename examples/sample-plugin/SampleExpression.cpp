// SampleExpression.cpp - reading a user parameter's expression.
#include "SampleExpression.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace Sample {

namespace {

// Reads expressions in two ways that share one splitter, splitNames, which cuts a text into
// identifiers and other runs. referencedNames keeps just the identifiers, while evaluateWith
// rebuilds the text with a bracketed number in place of each one and hands it to the host's
// constant evaluator. The character tests here decide what counts as a name both for the splitter
// and for isIdentifier, so changing them changes all of these together.
bool startsIdentifier(wchar_t c) {
    return std::iswalpha(c) || c == L'_';
}
bool continuesIdentifier(wchar_t c) {
    return std::iswalnum(c) || c == L'_';
}

// Calls `onName` for every identifier of `text`, and `onOther` for every other run.
void splitNames(const std::wstring& text, const std::function<void(const std::wstring&)>& onName,
                const std::function<void(const std::wstring&)>& onOther) {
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
            // The test on text[start] holds only for a run that began with a digit. Without it the
            // "+" of "+x" would swallow the x, and the name would never reach onName.
            while (i < text.size() && continuesIdentifier(text[i]) &&
                   continuesIdentifier(text[start]))
                ++i;
            onOther(text.substr(start, i - start));
        }
    }
}

// The value as a number the evaluator reads back without loss.
std::wstring numberText(const ZrDbEvalVariant& value) {
    if (value.getType() != ZrDb::kDwgReal)
        return std::to_wstring(value.int64Value());
    // 17 significant digits are enough to tell any two doubles apart, and the longest such text,
    // about 24 characters, fits the buffer.
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.17g", value.realValue());
    return buffer;
}

} // namespace

std::vector<std::wstring> referencedNames(const ZrString& expression) {
    std::vector<std::wstring> names;
    splitNames(
        std::wstring(expression.kwszPtr(), static_cast<std::size_t>(expression.length())),
        [&](const std::wstring& name) {
            // Repeats are dropped but order is kept, so "b+a*b" gives b, a.
            // ValueTable::unlinkReferences relies on each name coming once.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        },
        [](const std::wstring&) {});
    return names;
}

bool evaluateWith(const ZrString& expression,
                  const std::function<const ZrDbEvalVariant*(const std::wstring&)>& valueOf,
                  ZrDbEvalVariant& value) {
    bool known = true;
    std::wstring substituted;
    splitNames(
        std::wstring(expression.kwszPtr(), static_cast<std::size_t>(expression.length())),
        [&](const std::wstring& name) {
            // After the first name without a value, valueOf is not asked again; the rest of the
            // walk cannot change the result.
            const ZrDbEvalVariant* other = known ? valueOf(name) : nullptr;
            if (!other) {
                known = false;
                return;
            }
            // The brackets keep a negative value in one piece: with a = -5, "2-a" becomes "2-(-5)"
            // and not "2--5".
            substituted += L"(" + numberText(*other) + L")";
        },
        [&](const std::wstring& other) { substituted += other; });
    // The evaluator reads a C string: a NUL would hide whatever follows it.
    return known && substituted.find(L'\0') == std::wstring::npos &&
           zrdbIsExpressionAConstant(substituted.c_str(), value);
}

bool isIdentifier(const ZrString& name) {
    // The view takes the explicit length, so an embedded NUL is tested like any other character
    // and makes the name fail instead of ending it early.
    const std::wstring_view text(name.kwszPtr(), static_cast<std::size_t>(name.length()));
    if (text.empty() || !startsIdentifier(text[0]))
        return false;
    for (wchar_t c : text)
        if (!continuesIdentifier(c))
            return false;
    return true;
}

bool hasControlCharacter(const ZrString& text) {
    const std::wstring_view view(text.kwszPtr(), static_cast<std::size_t>(text.length()));
    return std::any_of(view.begin(), view.end(), [](wchar_t c) { return std::iswcntrl(c); });
}

} // namespace Sample
