// ConsolePosix.cpp - zrhost's console on POSIX systems.
#if !defined(_WIN32)

#include "Console.h"

#include <unistd.h>

namespace Console {

// Answers with POSIX calls, and copies the arguments byte for byte, so they are UTF-8 only if the
// caller passed UTF-8.
std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void useUtf8Output() {}

bool standardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

int processId() {
    return static_cast<int>(getpid());
}

} // namespace Console

#endif
