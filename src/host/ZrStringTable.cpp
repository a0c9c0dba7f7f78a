// ZrStringTable.cpp - the built-in host's resource modules: string tables.
#include "host/ZrStringTable.h"

#include <charconv>
#include <string>

namespace {

bool isCommentOrBlank(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

std::optional<unsigned int> parseId(const std::string& text) {
    unsigned short id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return id;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

ZrStringTable ZrStringTable::read(std::istream& in) {
    ZrStringTable table;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto tab = line.find('\t');
        if (isCommentOrBlank(line) || tab == std::string::npos)
            continue;
        const auto id = parseId(line.substr(0, tab));
        if (!id || tab + 1 == line.size())
            continue;
        ZrString text = ZrString::fromUtf8(unescape(line.substr(tab + 1)));
        if (static_cast<std::size_t>(text.length()) <= kMaxTextLength)
            table.mTexts[*id] = std::move(text);
    }
    return table;
}

std::optional<ZrString> ZrStringTable::find(unsigned int id) const {
    const auto found = mTexts.find(id);
    if (found == mTexts.end())
        return std::nullopt;
    return found->second;
}
