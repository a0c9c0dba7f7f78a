/// @file
/// ZrString.h - the host's wide string.
///
/// A value type over wchar_t. compare() is exact (no case folding) and answers 0
/// exactly when the two texts are equal. A text longer than INT_MAX characters,
/// which length() could not state, is refused with std::length_error.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <cstddef>
#include <string>

class ZrRxResourceInstance;

/// The host's wide string, a value type.
class ZR_PLATFORM_API ZrString {
public:
    /// The empty string.
    ZrString() = default;
    /// A copy of `text`; null gives the empty string.
    ZrString(const wchar_t* text) { assign(text); }
    /// @{
    /// Copies or moves the text.
    ZrString(const ZrString&) = default;
    ZrString(ZrString&&) noexcept = default;
    ZrString& operator=(const ZrString&) = default;
    ZrString& operator=(ZrString&& other) noexcept = default;
    /// @}
    /// Releases the text.
    ~ZrString() = default;

    /// @{
    /// Replaces the text with a copy of `other`; a null text gives the empty string.
    ZrString& assign(const ZrString& other);
    ZrString& assign(const wchar_t* text);
    /// @}

    /// @{
    /// 0 exactly when the texts are equal, otherwise negative or positive as the
    /// character codes order them; no case folding. A null text compares as empty.
    int compare(const ZrString& other) const;
    int compare(const wchar_t* text) const;
    /// @}
    /// @{
    /// Equality of the texts, as compare() answering 0 would tell, but texts of
    /// different lengths differ without a look at their characters.
    bool operator==(const ZrString& other) const {
        const std::size_t size = mText.size();
        return size == other.mText.size() &&
               std::char_traits<wchar_t>::compare(mText.data(), other.mText.data(), size) == 0;
    }
    bool operator!=(const ZrString& other) const { return !(*this == other); }
    /// @}

    /// True for the empty string.
    bool isEmpty() const { return mText.empty(); }
    /// The number of wide characters.
    int length() const { return static_cast<int>(mText.size()); }
    /// The text as a zero-terminated wide C string, valid until the string changes.
    const wchar_t* kwszPtr() const { return mText.c_str(); }

    /// Loads string resource `id` of a resource module; false (and this string
    /// unchanged) when the module or the id is missing.
    bool loadString(const ZrRxResourceInstance& instance, unsigned int id);

    /// `size` as a length; throws std::length_error when it is over INT_MAX.
    static int checkedLength(std::size_t size);

    /// Narrow (UTF-8) form, for programs that print to a terminal. Ill-formed text
    /// on either side becomes U+FFFD (see ZrUtf8.h).
    std::string toUtf8() const;
    /// The string of a UTF-8 text; each maximal ill-formed part becomes U+FFFD.
    static ZrString fromUtf8(const std::string& text);

private:
    std::wstring mText;
};
