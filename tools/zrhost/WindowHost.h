// WindowHost.h - what zrhost and its window module say to each other.
//
// The console program loads no Qt. For --gui it opens the window module, which
// brings Qt, the window and the dock for the Qt palette, and asks it for a
// WindowHost through the one function the module exports. Both sides are built
// from this tree with the same compiler, so the interface is C++.
#pragma once

#include <istream>
#include <sstream>
#include <string>

// The session as the window drives it: one command line at a time.
class CommandLineSession {
public:
    // Carries out one line (without its line break).
    virtual void execute(const std::string& line) = 0;
    virtual bool quitRequested() const = 0;

protected:
    ~CommandLineSession() = default;
};

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Runs `session` in a window over the palette module's dock: the lines of
    // `script` first (when given), then what the user types until the window
    // closes. `output` is the stream the session writes to. With a `screenshot`
    // file the window is saved as a PNG after the script and closed. False when
    // the screenshot cannot be written.
    virtual bool run(CommandLineSession& session, std::ostringstream& output, std::istream* script,
                     const std::string& screenshot) = 0;
};

// The module's one export: makes the application (which must exist before the
// palette module is loaded) and answers the host, or null when it cannot.
using CreateWindowHost = WindowHost* (*)();
inline constexpr char kCreateWindowHostSymbol[] = "zrhostCreateWindowHost";
