// ZrString.h - the host's wide string.
//
// A value type over wchar_t. compare() is exact (no case folding) and answers 0
// exactly when the two texts are equal.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <string>

class ZrRxResourceInstance;

class ZR_PARAMETER_API ZrString {
public:
    ZrString() = default;
    ZrString(const wchar_t* text) : mText(text ? text : L"") {}
    ZrString(const ZrString&) = default;
    ZrString(ZrString&&) noexcept = default;
    ZrString& operator=(const ZrString&) = default;
    ZrString& operator=(ZrString&& other) noexcept = default;
    ~ZrString() = default;

    ZrString& assign(const ZrString& other);
    ZrString& assign(const wchar_t* text);

    int compare(const ZrString& other) const;
    int compare(const wchar_t* text) const;
    bool operator==(const ZrString& other) const { return compare(other) == 0; }

    bool isEmpty() const { return mText.empty(); }
    int length() const { return static_cast<int>(mText.size()); }
    const wchar_t* kwszPtr() const { return mText.c_str(); }

    // Loads string resource `id` of a resource module; false (and this string
    // unchanged) when the module or the id is missing.
    bool loadString(const ZrRxResourceInstance& instance, unsigned int id);

    // Narrow (UTF-8) form, for programs that print to a terminal. Ill-formed text
    // on either side becomes U+FFFD (see ZrUtf8.h).
    std::string toUtf8() const;
    static ZrString fromUtf8(const std::string& text);

private:
    std::wstring mText;
};
