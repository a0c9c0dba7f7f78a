// Console.h - zrhost's console: Unicode arguments, UTF-8 output, who is typing.
//
// What differs between Windows and other systems in the console program itself;
// ConsoleWindows.cpp and ConsolePosix.cpp implement it.
#pragma once

#include <string>
#include <vector>

namespace Console {

// The program's arguments in UTF-8, argv[0] first. On Windows they are read in
// UTF-16 from the command line; elsewhere argv is taken as it stands.
std::vector<std::string> programArguments(int argc, char** argv);
// Makes the console show UTF-8 output as text (Windows); elsewhere nothing to do.
void useUtf8Output();
// True when the standard input is a terminal or console.
bool standardInputIsTerminal();
// A number that tells this process from others.
int processId();

} // namespace Console
