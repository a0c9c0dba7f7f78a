// Session.h - the host's command interpreter.
//
// Takes one command a line (words as CommandLine.h splits them: '#' starts a
// comment, double quotes make one argument) and carries it out on the
// manager's active collection and its group collection, through the framework's
// public operations only, so it works for any plug-in. Names resolve in the
// active collection, as `list` shows them; `activate` picks another registered
// collection. Writes what it has to say to the stream it is given and has the
// palette redraw after each command. A bad line prints an error with its line
// number; the session goes on.
//
// The interpreter reads no terminal and owns no window: a console program feeds
// it the lines of a file or of standard input (run), a window program feeds it
// the lines its user types (execute).
#pragma once

#include "TerminalOutput.h"
#include "WindowHost.h"

#include <zrparameter/ZrParameters.h>
#include <zrparameter/editing/ZrParameterJournal.h>

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The palette module's controls for the host, found once it is loaded: the row
// the user edits, and the filter the user chose.
struct PaletteControls {
    void (*setCurrentRow)(const ZrParameter*) = nullptr;
    void (*setFilter)(ZrParameterFilter*) = nullptr;
    bool available() const { return setCurrentRow && setFilter; }
};

// What the session needs of the program it runs in.
struct SessionContext {
    PaletteControls palette;
    // The drawing that `lock` locks; may be null.
    ZrApDocument* document = nullptr;
    // Loads a plug-in module; false with `why` filled when it cannot. Without it
    // the session has no `load` command.
    std::function<bool(const std::string& file, std::string& why)> loadPlugin;
    // Whether the session has `save` and `open`, which write and read files the
    // user names; a harness that runs arbitrary scripts leaves them out.
    bool fileCommands = false;
};

class Session : public CommandLineSession {
public:
    Session(SessionContext context, std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Carries out one line (without its line break) and refreshes the palette
    // after a command.
    void execute(const std::string& line) override;
    // Runs every line of `in` until it ends or `quit`; `prompt` is written before
    // each line when not empty, `echo` repeats each line (for transcripts of scripts).
    void run(std::istream& in, const std::string& prompt, bool echo);

    int errorCount() const { return mErrors; }
    bool quitRequested() const override { return mQuit; }

private:
    using Words = std::vector<std::string>;
    struct Command {
        std::size_t minWords;
        std::size_t maxWords; // 0: no upper bound
        const char* usage;
        std::function<void(const Words&)> run;
    };

    bool perform(const std::string& line);
    void error(const std::string& text);
    void usage(const char* command);
    ZrParameter* parameterNamed(const std::string& name);
    ZrParameterGroupCollection* groupCollection();
    bool groupIndex(const std::string& name, short& index);
    static std::string rest(const Words& words, std::size_t from);
    void report(const char* what, Zrk::ErrorStatus status);
    void printRefused(const char* what, const std::vector<ZrRefusedItem>& refused);

    void add(const Words& w);
    void rename(const Words& w);
    void expression(const Words& w);
    void property(const Words& w);
    void describe(const Words& w);
    void remove(const Words& w);
    void group(const Words& w);
    void membership(const Words& w, bool join);
    void filter(const Words& w);
    void setVariable(const Words& w);
    void convert(const Words& w);
    void load(const Words& w);
    void lock();
    void unlock();
    void printLockMode();
    void showPalette(bool show);
    void list();
    void collections();
    void listGroups();
    void activate(const Words& w);
    void save(const Words& w);
    void open(const Words& w);
    void replay(bool undo);
    void forgetCurrentRow();
    void help();

    SessionContext mContext;
    TerminalSafeBuffer mSafeOut;
    std::ostream mOut;
    std::map<std::string, Command> mCommands;
    std::unique_ptr<ZrParameterGroupFilter> mpFilter;
    std::unique_ptr<ZrPmUndoBracket> mpBracket;
    // Every command is one step of it; the window's Ctrl+Z and Ctrl+Y run `undo` and `redo`.
    std::unique_ptr<ZrParameterJournal> mpJournal;
    int mLine = 0;
    int mErrors = 0;
    bool mQuit = false;
};

// The names of the bits of a document lock mode, joined by '|'; "none" for 0.
std::string lockModeText(int mode);
