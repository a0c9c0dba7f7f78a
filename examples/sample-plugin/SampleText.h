// SampleText.h - message texts of the sample plug-in.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace Sample {

// True when `text` holds a control character, an embedded NUL among them.
inline bool hasControlCharacter(const ZrString& text) {
    const std::wstring_view view(text.kwszPtr(), static_cast<std::size_t>(text.length()));
    return std::any_of(view.begin(), view.end(), [](wchar_t c) { return c < 0x20 || c == 0x7f; });
}

// `text` in double quotes, as UTF-8, to build a message from.
inline std::string quoted(const ZrString& text) {
    std::string result(1, '"');
    result += text.toUtf8();
    result += '"';
    return result;
}

} // namespace Sample
