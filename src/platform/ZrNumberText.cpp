// ZrNumberText.cpp - reading numbers from the start of a wide text.
#include "platform/ZrNumberText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace ZrNumberText {

namespace {

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Skips white space and a sign; answers true for a minus.
bool skipSpaceAndSign(const wchar_t*& text) {
    while (isSpace(*text))
        ++text;
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    return negative;
}

const wchar_t* skipDigits(const wchar_t* text) {
    while (isDigit(*text))
        ++text;
    return text;
}

// The characters of the real's own form (digits, one point, one exponent with
// its sign), narrowed one to one, so that positions in the copy match the text.
// Nothing past the number is copied: reading a number costs its own length only.
std::string realCharacters(const wchar_t* text) {
    const wchar_t* end = skipDigits(text);
    if (*end == L'.')
        end = skipDigits(end + 1);
    if (*end == L'e' || *end == L'E') {
        const wchar_t* exponent = end + 1;
        if (*exponent == L'+' || *exponent == L'-')
            ++exponent;
        if (isDigit(*exponent))
            end = skipDigits(exponent);
    }
    std::string narrow;
    narrow.reserve(static_cast<std::size_t>(end - text));
    for (; text != end; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

} // namespace

bool isSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

bool isBlank(const wchar_t* text) {
    while (isSpace(*text))
        ++text;
    return *text == L'\0';
}

Scan scanInteger(const wchar_t* text, std::int64_t& value, const wchar_t*& end) {
    const bool negative = skipSpaceAndSign(text);
    if (!isDigit(*text))
        return Scan::noNumber;
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63; // the magnitude of the int64 minimum
    std::uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; isDigit(*text); ++text) {
        const auto digit = static_cast<std::uint64_t>(*text - L'0');
        tooLarge = tooLarge || magnitude > (kLimit - digit) / 10;
        if (!tooLarge)
            magnitude = magnitude * 10 + digit;
    }
    end = text;
    if (tooLarge || (!negative && magnitude == kLimit))
        return Scan::outOfRange;
    value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return Scan::ok;
}

Scan scanReal(const wchar_t* text, double& value, const wchar_t*& end) {
    const bool negative = skipSpaceAndSign(text);
    if (!isDigit(*text) && !(*text == L'.' && isDigit(text[1])))
        return Scan::noNumber;
    const std::string narrow = realCharacters(text);
    double magnitude = 0.0;
    const auto [stop, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(),
                                               magnitude, std::chars_format::general);
    end = text + (stop - narrow.data());
    if (error == std::errc::result_out_of_range || !std::isfinite(magnitude))
        return Scan::outOfRange;
    value = negative ? -magnitude : magnitude;
    return Scan::ok;
}

} // namespace ZrNumberText
