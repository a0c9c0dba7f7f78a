// ConsoleWindows.cpp - zrhost's console on Windows (UTF-16 arguments, UTF-8 output).
#if defined(_WIN32)

#include "Console.h"

#include <zrparameter/host/os/ZrOs.h>

#include <shellapi.h>

#include <cstdio>
#include <io.h>

namespace Console {

// Takes the arguments from the process's UTF-16 command line, because argv on Windows is in the
// ANSI code page and can lose characters, and uses argv only when that line cannot be split.
std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(ZrOs::pathToUtf8(std::filesystem::path(wide[i])));
    // CommandLineToArgvW returns one block, freed once the strings are converted.
    LocalFree(wide);
    return arguments;
}

void useUtf8Output() {
    SetConsoleOutputCP(CP_UTF8);
}

bool standardInputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

int processId() {
    return static_cast<int>(GetCurrentProcessId());
}

} // namespace Console

#endif
