// ZrDefaultUnits.cpp - the built-in host's expressions and unit formatting.
//
// Distances are formatted in scientific (1) or decimal (2) units, angles in
// decimal degrees (0) or radians (3); other units answer hostCallFailed. The
// precision is the number of decimals, 0 to 8. Unit or precision -1 reads the
// current setting from the system variables of the installed core services.
#include <zrparameter/host/ZrDefaultDbServices.h>

#include "host/ZrConstantExpression.h"
#include "platform/ZrNumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace ZrHost {

namespace {

constexpr int kScientific = 1;
constexpr int kDecimal = 2;
constexpr int kArchitectural = 4;
constexpr int kDegrees = 0;
constexpr int kRadians = 3;
constexpr int kMaxPrecision = 8;

// `requested`, or the current value of `variable` for -1.
bool resolveSetting(int requested, const wchar_t* variable, int& resolved) {
    if (requested != -1) {
        resolved = requested;
        return true;
    }
    short current = 0;
    if (core().getVariable(variable, current) != hostCallOk)
        return false;
    resolved = current;
    return true;
}

// A rounded zero prints without its sign.
void dropSignOfZero(std::string& text) {
    if (text.empty() || text[0] != '-')
        return;
    for (char c : text) {
        if (c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return;
    }
    text.erase(0, 1);
}

// `value` with `precision` decimals; empty when it cannot be written.
std::string fixedOrScientific(double value, int precision, bool scientific) {
    std::array<char, 400> digits{};
    const auto [end, error] = std::to_chars(
        digits.data(), digits.data() + digits.size(), value,
        scientific ? std::chars_format::scientific : std::chars_format::fixed, precision);
    if (error != std::errc())
        return std::string();
    std::string text(digits.data(), end);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    dropSignOfZero(text);
    return text;
}

// Copies `text` with its terminator into `buffer`; false, and the buffer
// untouched, when it does not fit.
bool writeText(const std::string& text, wchar_t* buffer, std::size_t capacity) {
    if (text.empty() || !buffer || text.size() >= capacity)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        buffer[i] = static_cast<wchar_t>(text[i]);
    buffer[text.size()] = L'\0';
    return true;
}

int formatted(const std::string& text, wchar_t* buffer, std::size_t capacity) {
    return writeText(text, buffer, capacity) ? hostCallOk : hostCallFailed;
}

bool validPrecision(int precision) {
    return precision >= 0 && precision <= kMaxPrecision;
}

std::wstring widened(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

} // namespace

bool DefaultDbServices::isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) {
    return ZrConstantExpression::evaluate(text, value);
}

ZrString DefaultDbServices::evalVariantToString(const ZrDbEvalVariant& value) {
    switch (value.getType()) {
    case ZrDb::kDwgReal: {
        std::array<char, 32> digits{};
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), value.realValue()).ptr;
        return ZrString(widened(std::string(digits.data(), end)).c_str());
    }
    case ZrDb::kDwgInt16:
    case ZrDb::kDwgInt32:
    case ZrDb::kDwgInt64:
        return ZrString(std::to_wstring(value.int64Value()).c_str());
    case ZrDb::kDwgText:
        return value.textValue();
    default:
        return ZrString();
    }
}

int DefaultDbServices::realToString(double value, int unit, int precision, wchar_t* buffer,
                                    std::size_t capacity) {
    if (!resolveSetting(unit, L"LUNITS", unit) || !resolveSetting(precision, L"LUPREC", precision))
        return hostCallFailed;
    if ((unit != kScientific && unit != kDecimal) || !validPrecision(precision) ||
        !std::isfinite(value))
        return hostCallFailed;
    return formatted(fixedOrScientific(value, precision, unit == kScientific), buffer, capacity);
}

int DefaultDbServices::angleToString(double radians, int unit, int precision, wchar_t* buffer,
                                     std::size_t capacity) {
    if (!resolveSetting(unit, L"AUNITS", unit) || !resolveSetting(precision, L"AUPREC", precision))
        return hostCallFailed;
    if ((unit != kDegrees && unit != kRadians) || !validPrecision(precision) ||
        !std::isfinite(radians))
        return hostCallFailed;
    if (unit == kRadians) {
        std::string text = fixedOrScientific(radians, precision, false);
        if (!text.empty())
            text += 'r'; // marks radians, which read like degrees otherwise
        return formatted(text, buffer, capacity);
    }
    const double degrees = radians * 180.0 / std::numbers::pi;
    return formatted(fixedOrScientific(degrees, precision, false), buffer, capacity);
}

int DefaultDbServices::distanceToReal(const wchar_t* text, int unit, double* value) {
    if (!text || !value || !resolveSetting(unit, L"LUNITS", unit))
        return hostCallFailed;
    // Engineering and architectural units read a plain number as inches, as the
    // host does; their feet-and-inches notation is not read here.
    if (unit < kScientific || unit > kArchitectural)
        return hostCallFailed;
    double parsed = 0.0;
    const wchar_t* end = text;
    if (ZrNumberText::scanReal(text, parsed, end) != ZrNumberText::Scan::ok ||
        !ZrNumberText::isBlank(end))
        return hostCallFailed;
    *value = parsed;
    return hostCallOk;
}

} // namespace ZrHost
