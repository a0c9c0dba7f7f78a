// main.cpp - zrstrings, the build step that makes resource modules of string sources.
//
//     zrstrings --table|--rc SOURCE OUTPUT
//
// Reads the UTF-8 string source SOURCE with the built-in host's own reader
// (format in src/host/ZrStringTable.h), so that the build and the run time
// agree on what a source holds. A malformed line refuses the whole source:
// each one is named on standard error as "SOURCE:LINE: reason", nothing is
// written and the exit status is 1. Otherwise it writes OUTPUT: with --table
// the source itself, which is the module where the built-in host reads text
// tables; with --rc the STRINGTABLE script that the Windows resource compiler
// builds into a resource-only DLL. Exit status 2 is a usage error.
#include "host/ZrStringTable.h"

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `text` as the inside of a resource-script string: a line break, a tab and a
// backslash as their escapes, a quote doubled.
std::string rcString(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    return out;
}

// The script is UTF-8, as the texts are: the code page pragma tells the resource compiler.
std::string rcScript(const ZrStringTable& table, const std::string& sourceName) {
    std::string script = "// Generated from " + sourceName +
                         "; do not edit.\n#pragma code_page(65001)\n\nSTRINGTABLE\nBEGIN\n";
    for (const auto& [id, text] : table.entries())
        script += "  " + std::to_string(id) + ", \"" + rcString(text.toUtf8()) + "\"\n";
    return script + "END\n";
}

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Leaves no partial file behind, so that the next build runs the step again.
bool writeFile(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (out)
        return true;
    std::error_code ignored;
    fs::remove(file, ignored);
    return false;
}

int run(const std::vector<fs::path>& arguments) {
    if (arguments.size() != 3 || (arguments[0] != "--table" && arguments[0] != "--rc")) {
        std::fprintf(stderr, "usage: zrstrings --table|--rc SOURCE OUTPUT\n");
        return 2;
    }
    const fs::path& source = arguments[1];
    const fs::path& output = arguments[2];
    const std::string sourceName = ZrOs::pathToUtf8(source);
    const std::optional<std::string> bytes = readFile(source);
    if (!bytes) {
        std::fprintf(stderr, "zrstrings: cannot read %s\n", sourceName.c_str());
        return 1;
    }
    std::istringstream in(*bytes);
    std::vector<ZrStringTable::Problem> problems;
    const ZrStringTable table = ZrStringTable::read(in, &problems);
    for (const ZrStringTable::Problem& problem : problems)
        std::fprintf(stderr, "%s:%d: %s\n", sourceName.c_str(), problem.line,
                     problem.reason.c_str());
    if (!problems.empty())
        return 1;
    if (!writeFile(output, arguments[0] == "--rc" ? rcScript(table, sourceName) : *bytes)) {
        std::fprintf(stderr, "zrstrings: cannot write %s\n", ZrOs::pathToUtf8(output).c_str());
        return 1;
    }
    return 0;
}

} // namespace

// Paths arrive in the system's own encoding: UTF-16 on Windows, so that any
// folder name works whatever the code page.
#if defined(_WIN32)
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    return run(std::vector<fs::path>(argv + 1, argv + argc));
}
