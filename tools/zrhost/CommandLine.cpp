// CommandLine.cpp - the words of a session line.
#include "CommandLine.h"

namespace {

// One left-to-right scan cuts a line into words, and quoteArgument does the reverse for a single
// word. The two must agree on kWordEnd and on the backslash rule, or a quoted text would not read
// back as it was.
constexpr char kSpace[] = " \t\r\n\v\f";
constexpr char kWordEnd[] = " \t\r\n\v\f#";

bool escapes(const std::string& line, std::size_t at) {
    return line[at] == '\\' && at + 1 < line.size() &&
           (line[at + 1] == '"' || line[at + 1] == '\\');
}

std::string column(std::size_t at) {
    return " (column " + std::to_string(at + 1) + ")";
}

} // namespace

bool splitCommandLine(const std::string& line, std::vector<std::string>& words, std::string& why) {
    words.clear();
    std::size_t at = line.find_first_not_of(kSpace);
    while (at != std::string::npos && line[at] != '#') {
        if (line[at] != '"') {
            const std::size_t end = line.find_first_of(kWordEnd, at);
            // When no end is found, npos as the count takes the rest of the line.
            words.push_back(line.substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? end : line.find_first_not_of(kSpace, end);
            continue;
        }
        const std::size_t open = at;
        std::string word;
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            if (escapes(line, at))
                ++at;
            word += line[at];
        }
        if (at == line.size()) {
            why = "the quoted argument has no closing '\"'" + column(open);
            return false;
        }
        // Steps past the closing quote first. In "a"b the b is at index 3, reported as column 4,
        // while a '#' may follow directly.
        if (++at < line.size() && std::string(kWordEnd).find(line[at]) == std::string::npos) {
            why = "a space must follow the closing '\"' of a quoted argument" + column(at);
            return false;
        }
        words.push_back(word);
        at = line.find_first_not_of(kSpace, at);
    }
    return true;
}

std::string quoteArgument(const std::string& text) {
    // Empty text needs quotes to be a word at all; a backslash alone needs none, being literal
    // outside quotes.
    if (!text.empty() && text[0] != '"' && text.find_first_of(kWordEnd) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}
