// ZrString.cpp - the host's wide string.
#include <zrparameter/platform/ZrString.h>

#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrResource.h>
#include <zrparameter/platform/ZrUtf8.h>

#include <climits>
#include <cwchar>
#include <stdexcept>

// Wraps a std::wstring and guards the step from its size to the int that length() answers. Null
// text counts as empty in assignment and comparison, and resource loading goes to the current host
// runtime.
int ZrString::checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("ZrString: a text longer than INT_MAX characters");
    return static_cast<int>(size);
}

ZrString& ZrString::assign(const ZrString& other) {
    mText = other.mText;
    return *this;
}

ZrString& ZrString::assign(const wchar_t* text) {
    const wchar_t* source = text ? text : L"";
    // Checked before mText changes, so a text that is too long throws and leaves the old value in
    // place.
    checkedLength(std::wcslen(source));
    mText = source;
    return *this;
}

// Orders by wchar_t value, not by language rules: "B" sorts before "a".
int ZrString::compare(const ZrString& other) const {
    return mText.compare(other.mText);
}

int ZrString::compare(const wchar_t* text) const {
    return mText.compare(text ? text : L"");
}

bool ZrString::loadString(const ZrRxResourceInstance& instance, unsigned int id) {
    return ZrHost::runtime().loadString(instance.moduleHandle(), id, *this);
}

std::string ZrString::toUtf8() const {
    return ZrUtf8::encode<wchar_t>(mText);
}

ZrString ZrString::fromUtf8(const std::string& text) {
    ZrString result;
    result.mText = ZrUtf8::decode<wchar_t>(text);
    // Measured after decoding, since the limit applies to wide characters and not to the UTF-8
    // bytes.
    checkedLength(result.mText.size());
    return result;
}
