// SampleText.h - message texts of the sample plug-in.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <string>

namespace Sample {

// `text` in double quotes, as UTF-8, to build a message from.
inline std::string quoted(const ZrString& text) {
    std::string result(1, '"');
    result += text.toUtf8();
    result += '"';
    return result;
}

} // namespace Sample
