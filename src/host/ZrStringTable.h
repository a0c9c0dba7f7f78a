// ZrStringTable.h - the built-in host's resource modules: string tables.
//
// On this platform a resource module such as "ZrParameterRes.dll" is a UTF-8
// text file of localised strings by numeric id. Format, one entry a line:
//
//     <id><TAB><text>
//
// `id` is a decimal number from 0 to 65535, the range of Windows string
// resources, which are built from the same source. Blank lines and lines whose
// first non-blank character is '#' are comments. In the text, "\n" stands for a
// line break, "\t" for a tab and "\\" for a backslash; any other backslash is
// kept as it stands. A trailing carriage return is dropped. Lines without a tab,
// with a malformed id, with an empty text (which a string resource cannot hold)
// or with a text longer than a string resource can hold (kMaxTextLength
// characters) are skipped; a later line for the same id replaces an earlier one.
// Ill-formed UTF-8 in a text reads as U+FFFD. A file larger than kMaxFileSize is
// no string table: whoever opens one refuses it unread, so that no file can make
// the host hold more than that.
//
// The build reads every string source with this reader too (tools/zrstrings):
// it refuses a source with a malformed line, or with ill-formed UTF-8, which
// the Windows resource compiler would drop without a word.
#pragma once

#include <zrparameter/platform/ZrString.h>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ZrStringTable {
public:
    static constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxTextLength = 0xFFFF;

    // A line that the reader skipped, or whose text is not well-formed UTF-8.
    struct Problem {
        int line; // counted from 1
        std::string reason;
    };

    // Reads every entry of `in`; lists the malformed lines in `problems` when given.
    static ZrStringTable read(std::istream& in, std::vector<Problem>* problems = nullptr);

    // The text of `id`, if the table has one.
    std::optional<ZrString> find(unsigned int id) const;
    int size() const { return static_cast<int>(mTexts.size()); }
    // Every entry, in the order of the ids.
    const std::map<unsigned int, ZrString>& entries() const { return mTexts; }

private:
    // Adds the entry of `line`, which is neither blank nor a comment; answers
    // what is wrong with it, or nothing.
    std::optional<std::string> add(const std::string& line);

    std::map<unsigned int, ZrString> mTexts;
};
