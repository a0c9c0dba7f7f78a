// utf8_test.cpp - UTF-8 to and from both code-unit widths, and through ZrString.
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrUtf8.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The same expected text as UTF-32, UTF-16 and wide literals, encoded by the compiler.
#define EXPECT_TEXT(text) U##text, u##text, L##text

struct DecodeCase {
    const char* what;
    std::string_view bytes;
    std::u32string_view utf32;
    std::u16string_view utf16;
    // Null skips the ZrString check. A plain wide pointer ends at its first NUL, so the row with
    // an embedded NUL cannot state its expectation here.
    const wchar_t* wide;
};

using namespace std::string_view_literals;

// EXPECT_TEXT fills the last three fields of a row. An ill-formed part gives one U+FFFD for the
// longest start of a valid sequence, otherwise one for each byte: E2 82 before "A" is a good start
// and gives one, while E0 cannot be followed by 80, so E0 80 AF gives three. Some literals are
// split because a hex escape takes in every hex digit after it, and "\xAFB" would be one escape.
const DecodeCase kDecodeCases[] = {
    {"ASCII", "A/B"sv, EXPECT_TEXT("A/B")},
    {"embedded NUL", "a\0b"sv, U"a\0b"sv, u"a\0b"sv, nullptr},
    {"two bytes", "L\xC3\xA4nge"sv, EXPECT_TEXT("L\u00E4nge")},
    {"three bytes", "\xE2\x82\xAC"sv, EXPECT_TEXT("\u20AC")},
    {"four bytes, above U+FFFF", "\xF0\x9F\x98\x80!"sv, EXPECT_TEXT("\U0001F600!")},
    {"the last code point", "\xF4\x8F\xBF\xBF"sv, EXPECT_TEXT("\U0010FFFF")},
    {"the last before the surrogates", "\xED\x9F\xBF"sv, EXPECT_TEXT("\uD7FF")},
    {"overlong slash",
     "A\xC0\xAF"
     "B"sv,
     EXPECT_TEXT("A\uFFFD\uFFFDB")},
    {"overlong NUL", "\xC0\x80"sv, EXPECT_TEXT("\uFFFD\uFFFD")},
    {"overlong C1", "\xC1\xBF"sv, EXPECT_TEXT("\uFFFD\uFFFD")},
    {"overlong three bytes", "\xE0\x80\xAF"sv, EXPECT_TEXT("\uFFFD\uFFFD\uFFFD")},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF"sv, EXPECT_TEXT("\uFFFD\uFFFD\uFFFD\uFFFD")},
    {"encoded high surrogate", "\xED\xA0\x80"sv, EXPECT_TEXT("\uFFFD\uFFFD\uFFFD")},
    {"encoded low surrogate", "\xED\xBF\xBF"sv, EXPECT_TEXT("\uFFFD\uFFFD\uFFFD")},
    {"above U+10FFFF", "\xF4\x90\x80\x80"sv, EXPECT_TEXT("\uFFFD\uFFFD\uFFFD\uFFFD")},
    {"lead bytes F5 to FF",
     "\xF5\x80\xF8\xFE\xFF"
     "a"sv,
     EXPECT_TEXT("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDa")},
    {"lone continuation bytes", "\x80\xBF"sv, EXPECT_TEXT("\uFFFD\uFFFD")},
    {"cut short at the end", "ok\xE2\x82"sv, EXPECT_TEXT("ok\uFFFD")},
    {"four bytes cut short", "\xF0\x9F\x98"sv, EXPECT_TEXT("\uFFFD")},
    {"cut short by ASCII",
     "\xE2\x82"
     "A"sv,
     EXPECT_TEXT("\uFFFDA")},
    {"cut short by a new lead", "\xC3\xC3\xA4"sv, EXPECT_TEXT("\uFFFD\u00E4")},
};

TEST(Utf8, DecodesEveryWidthAndReplacesIllFormedParts) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZrUtf8::decode<char32_t>(c.bytes), c.utf32);
        EXPECT_EQ(ZrUtf8::decode<char16_t>(c.bytes), c.utf16);
        if (c.wide) {
            EXPECT_EQ(ZrString::fromUtf8(std::string(c.bytes)), ZrString(c.wide));
        }
    }
}

// A high surrogate joins only with a low one right after it. In D83D D83D DE00 the first is alone
// and becomes U+FFFD, bytes EF BF BD. The other two give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
TEST(Utf8, EncodesEveryWidthAndJoinsSurrogatePairs) {
    const struct {
        const char* what;
        std::u16string utf16;
        std::string bytes;
    } cases[] = {
        {"a pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"the last code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate",
         {0xD83D, u'A'},
         "\xEF\xBF\xBD"
         "A"},
        {"high surrogate at the end", {u'A', 0xD83D}, "A\xEF\xBF\xBD"},
        {"lone low surrogate", {0xDE00}, "\xEF\xBF\xBD"},
        {"pair in the wrong order", {0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"two highs, then a low", {0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZrUtf8::encode<char16_t>(c.utf16), c.bytes);
    }
    // In UTF-32 each value stands alone, so a surrogate or anything past 0x10FFFF becomes one
    // U+FFFD.
    const struct {
        const char* what;
        std::u32string utf32;
        std::string bytes;
    } wide[] = {
        {"above U+FFFF", U"\U0001F600", "\xF0\x9F\x98\x80"},
        {"a surrogate value", {0xD800}, "\xEF\xBF\xBD"},
        {"above U+10FFFF",
         {0x110000, U'a'},
         "\xEF\xBF\xBD"
         "a"},
    };
    for (const auto& c : wide) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZrUtf8::encode<char32_t>(c.utf32), c.bytes);
    }
}

TEST(Utf8, WellFormedTextSurvivesTheRoundTripInEveryWidth) {
    const std::string text = "L\xC3\xA4nge \xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF";
    EXPECT_EQ(ZrUtf8::encode<char16_t>(ZrUtf8::decode<char16_t>(text)), text);
    EXPECT_EQ(ZrUtf8::encode<char32_t>(ZrUtf8::decode<char32_t>(text)), text);
    EXPECT_EQ(ZrString::fromUtf8(text).toUtf8(), text);
    // This literal is two units where wchar_t has 16 bits and one where it has 32; both must give
    // the same four bytes.
    EXPECT_EQ(ZrString(L"\U0001F600").toUtf8(), "\xF0\x9F\x98\x80");
}

} // namespace

TEST(Utf8, TerminalTextEscapesEveryControlButTabAndNewline) {
    struct Case {
        std::string_view text;
        std::string_view shown;
    };
    // Controls below 0x20 and 0x7F are shown as \x with two hex digits, U+0080 to U+009F as U+
    // with four, and U+00A0 is the first to pass again. A lone byte 9B is not U+009B but
    // ill-formed UTF-8, so it becomes U+FFFD. The row with a NUL gives its length, 5, because a
    // view made from a plain pointer would stop at the NUL.
    const Case cases[] = {
        {"plain W\xC3\xBCrth \xE4\xB8\x96", "plain W\xC3\xBCrth \xE4\xB8\x96"},
        {"tab\tand\nnewline", "tab\tand\nnewline"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"cr\rhides", "cr\\x0dhides"},
        {"del\x7f", "del\\x7f"},
        {std::string_view("nul\0x", 5), "nul\\x00x"},
        {"c1 \xC2\x9B"
         "2J \xC2\x80\xC2\x9F",
         "c1 U+009B2J U+0080U+009F"},
        {"\xC2\xA0 stays", "\xC2\xA0 stays"},
        {"raw \x9B byte", "raw \xEF\xBF\xBD byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZrUtf8::terminalText(c.text), c.shown) << c.text;
}
