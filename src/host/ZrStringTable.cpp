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

ZrStringTable ZrStringTable::read(std::istream& in, std::vector<Problem>* problems) {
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
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isCommentOrBlank(line))
            continue;
        std::optional<std::string> reason = table.add(line);
        if (reason && problems)
            problems->push_back({number, std::move(*reason)});
    }
    return table;
}

std::optional<std::string> ZrStringTable::add(const std::string& line) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos)
        return "no tab between the id and the text";
    const auto id = parseId(line.substr(0, tab));
    if (!id)
        return "the id is not a decimal number from 0 to 65535";
    if (tab + 1 == line.size())
        return "the text is empty";
    const std::string text = unescape(line.substr(tab + 1));
    ZrString entry = ZrString::fromUtf8(text);
    if (static_cast<std::size_t>(entry.length()) > kMaxTextLength)
        return "the text is longer than a string resource holds (65535 characters)";
    // Decoding replaces every ill-formed part, so only well-formed text comes back unchanged.
    const bool wellFormed = entry.toUtf8() == text;
    mTexts[*id] = std::move(entry);
    if (!wellFormed)
        return "the text is not well-formed UTF-8";
    return std::nullopt;
}

std::optional<ZrString> ZrStringTable::find(unsigned int id) const {
    const auto found = mTexts.find(id);
    if (found == mTexts.end())
        return std::nullopt;
    return found->second;
}
