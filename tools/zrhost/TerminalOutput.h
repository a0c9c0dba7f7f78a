// TerminalOutput.h - the session's output, made safe for the terminal.
//
// Names, expressions, property texts and messages come from scripts and plug-ins;
// every line the session writes goes through ZrUtf8::terminalText on its way out,
// so none of them moves the cursor, retitles the window or hides lines.
#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::ostream& target) : mTarget(target) {}
    ~TerminalSafeBuffer() override;
    TerminalSafeBuffer(const TerminalSafeBuffer&) = delete;
    TerminalSafeBuffer& operator=(const TerminalSafeBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Whole lines are escaped, so that a character cut between two writes stays one.
    void pass();

    std::ostream& mTarget;
    std::string mPending;
};

// Writes `line` and a newline to `stream` through ZrUtf8::terminalText: for zrhost's
// own messages, which carry names from the command line, the environment, the system
// and plug-ins.
void writeTerminalLine(std::FILE* stream, const std::string& line);
