// ZrStringTable.cpp - the built-in host's resource modules: string tables.
#include "host/ZrStringTable.h"

#include <charconv>
#include <ios>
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
    // getline would keep an exception of its own (std::bad_alloc) as the bad bit and
    // end the loop as at the end of the file; a table cut short there must not pass
    // for the whole one, so the exception goes on to the caller.
    const std::ios::iostate mask = in.exceptions();
    in.exceptions(mask | std::ios::badbit);
    struct RestoreMask {
        std::istream& in;
        std::ios::iostate mask;
        ~RestoreMask() {
            try {
                in.exceptions(mask);
            } catch (const std::ios::failure&) { // the caller's mask reports a bad stream itself
            }
        }
    } restore{in, mask};
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto tab = line.find('\t');
        if (isCommentOrBlank(line) || tab == std::string::npos)
            continue;
        const auto id = parseId(line.substr(0, tab));
        if (id && tab + 1 < line.size())
            table.mTexts[*id] = ZrString::fromUtf8(unescape(line.substr(tab + 1)));
    }
    return table;
}

std::optional<ZrString> ZrStringTable::find(unsigned int id) const {
    const auto found = mTexts.find(id);
    if (found == mTexts.end())
        return std::nullopt;
    return found->second;
}
