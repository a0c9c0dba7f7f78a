// FuzzCheck.h - what the fuzz targets share: a failing check, and strict UTF-8.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run with a message, so that libFuzzer keeps the input as a crash.
#define ZR_FUZZ_CHECK(condition)                                                                   \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace ZrFuzz {

// True when `text` is well-formed UTF-8: shortest forms only, no encoded
// surrogates, nothing above U+10FFFF.
inline bool isWellFormedUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned from = k == 1 ? low : 0x80;
            const unsigned to = k == 1 ? high : 0xBF;
            if (next < from || next > to)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// True for a Unicode scalar value: a code point that is not a surrogate.
inline bool isScalarValue(wchar_t c) {
    const auto value = static_cast<unsigned long>(static_cast<char32_t>(c));
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace ZrFuzz
