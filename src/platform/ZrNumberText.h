// ZrNumberText.h - reading numbers from the start of a wide text.
//
// Shared by the built-in host's distance parsing and the value utilities. Both
// readers skip leading white space, take an optional sign and stop at the first
// character that cannot continue the number; `end` then points at it. Reals are
// decimal or exponent notation only ("inf", "nan" and hexadecimal are not
// numbers here), and a number the type cannot hold is reported as out of range
// instead of being clipped or wrapped. Internal to the library.
#pragma once

#include <cstdint>

namespace ZrNumberText {

enum class Scan {
    ok,
    noNumber,   // the text does not start with a number
    outOfRange, // a number, but too large (or too small) for the type
};

Scan scanInteger(const wchar_t* text, std::int64_t& value, const wchar_t*& end);
Scan scanReal(const wchar_t* text, double& value, const wchar_t*& end);

// True for the white space of the C locale.
bool isSpace(wchar_t c);
// True when `text` holds nothing but white space (also when it is empty).
bool isBlank(const wchar_t* text);

} // namespace ZrNumberText
