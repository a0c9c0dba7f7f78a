// fuzz_string_table.cpp - the built-in host's string-table reader.
//
// Every line of the form <id><TAB><text> with a well-formed id (0 to 65535)
// and a text that is not empty leaves an entry under that id, the table holds
// exactly those ids, and every text holds scalar values only.
#include "FuzzCheck.h"

#include "host/ZrStringTable.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    const ZrStringTable table = ZrStringTable::read(in);

    std::set<unsigned short> ids;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab + 1 == line.size())
            continue;
        unsigned short id = 0;
        const char* end = line.data() + tab;
        const auto [stop, error] = std::from_chars(line.data(), end, id);
        if (error == std::errc() && stop == end)
            ids.insert(id);
    }
    ZR_FUZZ_CHECK(table.size() == static_cast<int>(ids.size()));
    for (unsigned short id : ids) {
        const auto text = table.find(id);
        ZR_FUZZ_CHECK(text.has_value());
        for (int i = 0; i < text->length(); ++i)
            ZR_FUZZ_CHECK(ZrFuzz::isScalarValue(text->kwszPtr()[i]));
    }
    return 0;
}
