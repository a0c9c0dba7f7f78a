// fuzz_string_table.cpp - the built-in host's string-table reader.
//
// Every line of the form <id><TAB><text> with a well-formed id (0 to 65535)
// and a text that is not empty leaves an entry under that id, the table holds
// exactly those ids, and every text holds scalar values only. Asked for its
// problems, the reader reads the same table and names, once each, exactly the
// other lines that are neither blank nor comments and the entries whose text is
// not well-formed UTF-8.
#include "FuzzCheck.h"

#include "host/ZrStringTable.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    const ZrStringTable table = ZrStringTable::read(in);

    std::set<unsigned short> ids;
    std::set<int> problemLines;
    std::istringstream lines(bytes);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        const bool comment = first == std::string::npos || line[first] == '#';
        const auto tab = line.find('\t');
        unsigned short id = 0;
        const char* end = line.data() + (tab == std::string::npos ? 0 : tab);
        const auto [stop, error] = std::from_chars(line.data(), end, id);
        if (tab != std::string::npos && tab + 1 < line.size() && error == std::errc() &&
            stop == end) {
            ids.insert(id);
            // The escapes are ASCII, so they change nothing about well-formedness.
            if (!ZrFuzz::isWellFormedUtf8(line.substr(tab + 1)))
                problemLines.insert(number);
        } else if (!comment) {
            problemLines.insert(number);
        }
    }
    ZR_FUZZ_CHECK(table.size() == static_cast<int>(ids.size()));
    for (unsigned short id : ids) {
        const auto text = table.find(id);
        ZR_FUZZ_CHECK(text.has_value());
        for (int i = 0; i < text->length(); ++i)
            ZR_FUZZ_CHECK(ZrFuzz::isScalarValue(text->kwszPtr()[i]));
    }

    std::istringstream again(bytes);
    std::vector<ZrStringTable::Problem> problems;
    ZR_FUZZ_CHECK(ZrStringTable::read(again, &problems).entries() == table.entries());
    std::set<int> named;
    for (const ZrStringTable::Problem& problem : problems)
        ZR_FUZZ_CHECK(!problem.reason.empty() && named.insert(problem.line).second);
    ZR_FUZZ_CHECK(named == problemLines);
    return 0;
}
