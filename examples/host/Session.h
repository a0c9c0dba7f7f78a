// Session.h - the console host's command interpreter.
//
// Reads one command a line ('#' starts a comment), carries it out on the sample
// plug-in through the framework, and has the palette redraw afterwards. A bad
// line prints an error with its line number; the session goes on.
#pragma once

#include "SamplePlugin.h"

#include <cstdio>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZrApDocument;
class ZrPmUndoBracket;

// The palette module's console functions, found once it is loaded.
struct PaletteControls {
    void (*setCurrentRow)(const ZrParameter*) = nullptr;
    void (*setFilter)(ZrParameterFilter*) = nullptr;
    bool available() const { return setCurrentRow && setFilter; }
};

class Session {
public:
    Session(Sample::Plugin& plugin, PaletteControls palette, ZrApDocument* document,
            std::FILE* out);
    ~Session();

    // Runs every line of `in`; `prompt` is printed before each line when not empty,
    // `echo` repeats each line (for transcripts of scripts).
    void run(std::istream& in, const char* prompt, bool echo);
    int errorCount() const { return mErrors; }

private:
    using Words = std::vector<std::string>;
    struct Command {
        std::size_t minWords;
        std::size_t maxWords; // 0: no upper bound
        const char* usage;
        std::function<void(const Words&)> run;
    };

    bool execute(const std::string& line);
    void error(const std::string& text);
    ZrParameter* parameterNamed(const std::string& name);
    bool groupIndex(const std::string& name, short& index);
    static std::string rest(const Words& words, std::size_t from);
    void report(const char* what, Zrk::ErrorStatus status);

    void add(const Words& w);
    void rename(const Words& w);
    void expression(const Words& w);
    void property(const Words& w);
    void remove(const Words& w);
    void group(const Words& w);
    void membership(const Words& w, bool join);
    void filter(const Words& w);
    void setVariable(const Words& w);
    void convert(const Words& w);
    void lock();
    void unlock();
    void printLockMode();
    void showPalette(bool show);
    void list();
    void help();

    Sample::Plugin& mPlugin;
    PaletteControls mPalette;
    ZrApDocument* mpDocument;
    std::FILE* mpOut;
    std::map<std::string, Command> mCommands;
    std::unique_ptr<ZrParameterGroupFilter> mpFilter;
    std::unique_ptr<ZrPmUndoBracket> mpBracket;
    int mLine = 0;
    int mErrors = 0;
    bool mQuit = false;
};
