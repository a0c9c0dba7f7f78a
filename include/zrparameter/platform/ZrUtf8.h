/// @file
/// ZrUtf8.h - UTF-8 to and from 16-bit (UTF-16) or 32-bit code units.
///
/// The one conversion behind ZrString::fromUtf8 and toUtf8, written over the code
/// unit so that both widths of wchar_t (16 bits on Windows, 32 elsewhere) are the
/// same code. Decoding accepts only well-formed UTF-8: an overlong form, an
/// encoded surrogate, a code point above U+10FFFF, a byte that cannot start a
/// sequence and a sequence cut short each become U+FFFD, one for every maximal
/// ill-formed part (so "\xE2\x82" is one U+FFFD and "\xC0\xAF" two). Code points
/// above U+FFFF become surrogate pairs in 16-bit units. Encoding joins surrogate
/// pairs; a lone surrogate, or a 32-bit unit that is no code point, becomes U+FFFD.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// UTF-8 conversion over 16- or 32-bit code units.
namespace ZrUtf8 {

/// The code point that stands for ill-formed text: U+FFFD.
inline constexpr char32_t kReplacement = 0xFFFD;

/// The code units of a UTF-8 `text`; `Unit` is 16 or 32 bits wide.
template <typename Unit> std::basic_string<Unit> decode(std::string_view text) {
    static_assert(sizeof(Unit) == 2 || sizeof(Unit) == 4, "16- or 32-bit code units");
    std::basic_string<Unit> out;
    out.reserve(text.size());
    auto emit = [&](char32_t c) {
        if (sizeof(Unit) == 2 && c > 0xFFFF) {
            c -= 0x10000;
            out += static_cast<Unit>(0xD800 + (c >> 10));
            out += static_cast<Unit>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<Unit>(c);
        }
    };
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            emit(lead);
            ++i;
            continue;
        }
        // The number of continuation bytes and the range of the first one, which
        // excludes overlong forms, surrogates and code points above U+10FFFF.
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            emit(kReplacement);
            ++i;
            continue;
        }
        char32_t c = lead & (0x3F >> more);
        std::size_t next = i + 1;
        bool complete = true;
        for (int k = 0; k < more; ++k, ++next) {
            const auto byte = next < size ? static_cast<unsigned char>(text[next]) : 0;
            if (next >= size || byte < low || byte > high) {
                complete = false;
                break;
            }
            c = (c << 6) | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        emit(complete ? c : kReplacement);
        i = next;
    }
    return out;
}

/// The UTF-8 form of 16- or 32-bit code units.
template <typename Unit> std::string encode(std::basic_string_view<Unit> text) {
    static_assert(sizeof(Unit) == 2 || sizeof(Unit) == 4, "16- or 32-bit code units");
    std::string out;
    out.reserve(text.size());
    auto unit = [&](std::size_t i) {
        if constexpr (sizeof(Unit) == 2)
            return static_cast<char32_t>(static_cast<char16_t>(text[i]));
        else
            return static_cast<char32_t>(text[i]);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = unit(i);
        if (sizeof(Unit) == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
            unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            c = kReplacement;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

/// A UTF-8 `text` made safe to print: C0 controls other than tab and newline, and
/// DEL, become `\x1b`-style escapes, C1 controls (U+0080 to U+009F) `U+009B`-style
/// ones, so that no text from a script or a plug-in moves the cursor, retitles the
/// window or hides lines. Ill-formed parts become U+FFFD, as in decode().
inline std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char escape[8];
    for (const char32_t c : decode<char32_t>(text)) {
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
            out += escape;
        } else if (c >= 0x80 && c <= 0x9F) {
            std::snprintf(escape, sizeof escape, "U+%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += encode<char32_t>(std::u32string_view(&c, 1));
        }
    }
    return out;
}

} // namespace ZrUtf8
