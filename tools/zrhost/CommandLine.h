// CommandLine.h - the words of a session line.
//
// Words are separated by spaces and tabs, and '#' outside a quoted argument
// starts a comment that runs to the end of the line. A word that begins with
// '"' is a quoted argument: it runs to the next unescaped '"' and may hold
// spaces, '#' and any other character. Inside it \" stands for '"' and \\ for
// '\'; any other backslash stands for itself, so a Windows path needs no
// doubling. A '"' within a word that does not begin with one is an ordinary
// character, and a closing quote ends its word.
#pragma once

#include <string>
#include <vector>

// Splits `line` into `words`; false with `why` filled when a quoted argument
// has no closing quote or text follows its closing quote.
bool splitCommandLine(const std::string& line, std::vector<std::string>& words, std::string& why);

// `text` as one word of a session line: unchanged when it reads back as it is,
// quoted otherwise.
std::string quoteArgument(const std::string& text);
