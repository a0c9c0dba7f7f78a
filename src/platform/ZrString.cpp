// ZrString.cpp - the host's wide string.
#include <zrparameter/platform/ZrString.h>

#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrResource.h>

ZrString& ZrString::assign(const ZrString& other) {
    mText = other.mText;
    return *this;
}

ZrString& ZrString::assign(const wchar_t* text) {
    mText = text ? text : L"";
    return *this;
}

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
    std::string out;
    for (wchar_t wc : mText) {
        auto c = static_cast<char32_t>(wc);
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

ZrString ZrString::fromUtf8(const std::string& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out += L'\xFFFD'; // not valid UTF-8: keep one replacement per bad byte
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out += L'\xFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    ZrString result;
    result.mText = std::move(out);
    return result;
}
