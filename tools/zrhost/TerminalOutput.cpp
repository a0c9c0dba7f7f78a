// TerminalOutput.cpp - the session's output, made safe for the terminal.
#include "TerminalOutput.h"

#include <zrparameter/platform/ZrUtf8.h>

TerminalSafeBuffer::~TerminalSafeBuffer() {
    try {
        pass();
    } catch (...) {
        // the last piece of output is lost rather than let an exception leave a destructor
    }
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    mPending += traits_type::to_char_type(c);
    if (c == '\n')
        pass();
    return c;
}

int TerminalSafeBuffer::sync() {
    pass();
    mTarget.flush();
    return mTarget ? 0 : -1;
}

void TerminalSafeBuffer::pass() {
    if (mPending.empty())
        return;
    mTarget << ZrUtf8::terminalText(mPending);
    mPending.clear();
}

void writeTerminalLine(std::FILE* stream, const std::string& line) {
    std::fputs((ZrUtf8::terminalText(line) + '\n').c_str(), stream);
}
