// Session.cpp - the console host's command interpreter.
#include "Session.h"

#include "SampleParameter.h"
#include "SampleProperty.h"

#include <charconv>
#include <iostream>
#include <sstream>

namespace {

// Splits each input line into words, looks the first one up in a command table and calls the
// Session method bound to it. run() drives the loop, execute() splits and dispatches, and every
// dispatched command is followed by a palette refresh. Names and expressions travel as UTF-8 and
// become ZrString on their way to the framework. Mistakes in a line go through error() and are
// counted; refusals by the framework or host are only printed. The current filter and the undo
// bracket belong to the session, so they outlive the command that made them.
ZrString wide(const std::string& text) {
    return ZrString::fromUtf8(text);
}

// Accepts a text only when the whole of it is a number that fits a short: "12" and "-1" pass,
// while "12x", "+3", "70000" and an empty text fail.
bool parseShort(const std::string& text, short& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

Session::Session(Sample::Plugin& plugin, PaletteControls palette, ZrApDocument* document,
                 std::FILE* out)
    : mPlugin(plugin), mPalette(palette), mpDocument(document), mpOut(out) {
    // The stored handlers capture this, so they are valid only for the object that built the
    // table; a Session can be neither copied nor moved.
    auto bind = [this](void (Session::*member)(const Words&)) {
        return [this, member](const Words& w) { (this->*member)(w); };
    };
    // The two counts include the command word itself: "rename A B" is 3 words. Commands that take
    // free text or a list of names have 0 as their upper bound.
    mCommands = {
        {"add", {3, 0, "add NAME EXPRESSION", bind(&Session::add)}},
        {"rename", {3, 3, "rename NAME NEWNAME", bind(&Session::rename)}},
        {"expr", {3, 0, "expr NAME EXPRESSION", bind(&Session::expression)}},
        {"set", {4, 0, "set NAME PROPERTY TEXT", bind(&Session::property)}},
        {"delete", {2, 0, "delete NAME [NAME...]", bind(&Session::remove)}},
        {"group", {3, 4, "group add|delete NAME | group rename OLD NEW", bind(&Session::group)}},
        {"join", {3, 3, "join NAME GROUP", [this](const Words& w) { membership(w, true); }}},
        {"leave", {3, 3, "leave NAME GROUP", [this](const Words& w) { membership(w, false); }}},
        {"filter", {2, 3, "filter GROUP [invert] | filter off", bind(&Session::filter)}},
        {"setvar", {3, 3, "setvar LUNITS|LUPREC|AUNITS|AUPREC VALUE", bind(&Session::setVariable)}},
        {"convert", {3, 4, "convert distance|angle TEXT [keep]", bind(&Session::convert)}},
        {"lock", {1, 1, "lock", [this](const Words&) { lock(); }}},
        {"unlock", {1, 1, "unlock", [this](const Words&) { unlock(); }}},
        {"show", {1, 1, "show", [this](const Words&) { showPalette(true); }}},
        {"hide", {1, 1, "hide", [this](const Words&) { showPalette(false); }}},
        {"list", {1, 1, "list", [this](const Words&) { list(); }}},
        {"help", {1, 1, "help", [this](const Words&) { help(); }}},
        {"quit", {1, 1, "quit", [this](const Words&) { mQuit = true; }}},
    };
}

// The members go after this body has run, so the palette lets go of the filter before mpFilter
// frees it. A bracket still held because no "unlock" came ends here too.
Session::~Session() {
    if (mPalette.available())
        mPalette.setFilter(nullptr); // the palette must not keep a filter that goes with us
}

void Session::run(std::istream& in, const char* prompt, bool echo) {
    std::string line;
    while (!mQuit) {
        if (prompt && *prompt) {
            std::fputs(prompt, mpOut);
            std::fflush(mpOut);
        }
        if (!std::getline(in, line))
            break;
        // Blank and comment lines count as well, so the number in an error message matches the
        // line in the script.
        ++mLine;
        if (echo && line.find_first_not_of(" \t\r") != std::string::npos)
            std::fprintf(mpOut, "zrhost> %s\n", line.c_str());
        // True means that a handler ran, not that it succeeded: a refused change still gets its
        // refresh, while a blank line, an unknown command or a wrong word count does not.
        if (execute(line))
            ZrParameterManager::getInstance().refreshESW(false);
        std::fflush(mpOut);
    }
}

bool Session::execute(const std::string& line) {
    Words words;
    // Without a '#', find() gives npos and substr() keeps the whole line. The cut comes before the
    // split, so no argument can contain a '#'. A '\r' left by a Windows line ending counts as
    // white space and vanishes.
    std::istringstream split(line.substr(0, line.find('#')));
    for (std::string word; split >> word;)
        words.push_back(word);
    if (words.empty())
        return false;

    auto it = mCommands.find(words[0]);
    if (it == mCommands.end()) {
        error("unknown command '" + words[0] + "' (try 'help')");
        return false;
    }
    const Command& command = it->second;
    if (words.size() < command.minWords || (command.maxWords && words.size() > command.maxWords)) {
        error(std::string("usage: ") + command.usage);
        return false;
    }
    command.run(words);
    return true;
}

// Raises the count that errorCount() hands to the host; report() prints without counting.
void Session::error(const std::string& text) {
    ++mErrors;
    std::fprintf(mpOut, "error: line %d: %s\n", mLine, text.c_str());
}

// Joins the words from `from` on with single blanks, so the original spacing is lost: "add W 2  *
// 3" with from = 2 gives "2 * 3". Gives an empty text when `from` is past the end.
std::string Session::rest(const Words& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

void Session::report(const char* what, Zrk::ErrorStatus status) {
    if (status != Zrk::statusOk)
        std::fprintf(mpOut, "%s refused: %s\n", what, Zrk::statusName(status));
}

// Looking a name up also moves the palette's current row to it, so a command that names several
// parameters leaves the row on the last one found. On null the error is already printed and
// counted.
ZrParameter* Session::parameterNamed(const std::string& name) {
    ZrParameter* parameter = mPlugin.collection().find(wide(name));
    if (!parameter)
        error("no parameter named '" + name + "'");
    else if (mPalette.available())
        mPalette.setCurrentRow(parameter); // the row the user edits
    return parameter;
}

bool Session::groupIndex(const std::string& name, short& index) {
    if (mPlugin.groups().getGroupNameIndex(wide(name), index) == Zrk::statusOk)
        return true;
    error("no group named '" + name + "'");
    return false;
}

void Session::add(const Words& w) {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    ZrParameter* parameter = nullptr;
    Zrk::ErrorStatus status = manager.createParameter(parameter);
    // The parameter joins the collection while it has no name or expression from the line yet;
    // both are set afterwards, so a failure there has to take it out again.
    if (status == Zrk::statusOk)
        status = manager.addParameter(parameter);
    if (status != Zrk::statusOk) {
        report("add", status);
        return;
    }
    if (mPalette.available())
        mPalette.setCurrentRow(parameter);
    // The expression is tried only once the name has been accepted, and status keeps the first
    // failure for the report.
    status = parameter->setName(wide(w[1]));
    if (status == Zrk::statusOk)
        status = parameter->setExpression(wide(rest(w, 2)));
    if (status != Zrk::statusOk) {
        // The palette has shown why; the half-made parameter goes again.
        ZrArray<ZrParameter*> discard;
        discard.append(parameter);
        mPlugin.collection().deleteParameters(discard);
        report("add", status);
    }
}

void Session::rename(const Words& w) {
    if (ZrParameter* parameter = parameterNamed(w[1]))
        report("rename", parameter->setName(wide(w[2])));
}

void Session::expression(const Words& w) {
    if (ZrParameter* parameter = parameterNamed(w[1]))
        report("expr", parameter->setExpression(wide(rest(w, 2))));
}

void Session::property(const Words& w) {
    ZrParameter* parameter = parameterNamed(w[1]);
    if (!parameter)
        return;
    const ZrString name = wide(w[2]);
    report("set", parameter->setProperty(Sample::TextProperty(name.kwszPtr(), wide(rest(w, 3)))));
}

// Unknown names are reported and skipped, and the rest are still handed over for deletion. A name
// given twice puts the same pointer in the list twice.
void Session::remove(const Words& w) {
    ZrArray<ZrParameter*> doomed;
    for (std::size_t i = 1; i < w.size(); ++i)
        if (ZrParameter* parameter = parameterNamed(w[i]))
            doomed.append(parameter);
    if (doomed.isEmpty())
        return;
    // A refusal is recognised by its effect: the collection is as long as before and has a reason
    // on record. Both are needed, since a reason alone does not show that this call left the
    // collection unchanged.
    const int before = mPlugin.collection().getParameters().length();
    ZrParameterManager::getInstance().deleteParameters(doomed);
    if (mPlugin.collection().getParameters().length() == before &&
        !mPlugin.collection().lastRefusal().isEmpty())
        std::fprintf(mpOut, "delete refused: %s\n",
                     mPlugin.collection().lastRefusal().toUtf8().c_str());
}

void Session::group(const Words& w) {
    Sample::UserGroupCollection& groups = mPlugin.groups();
    // The table admits 3 or 4 words for all verbs, so the exact count is checked here with the
    // verb: "group add A B" gets past execute() but ends in the usage error.
    const std::string& verb = w[1];
    if (verb == "add" && w.size() == 3)
        report("group add", groups.addParameterGroup(wide(w[2])));
    else if (verb == "delete" && w.size() == 3)
        report("group delete", groups.deleteParameterGroup(wide(w[2])));
    else if (verb == "rename" && w.size() == 4)
        report("group rename", groups.renameParameterGroup(wide(w[2]), wide(w[3])));
    else
        error("usage: " + std::string(mCommands.at("group").usage));
}

void Session::membership(const Words& w, bool join) {
    ZrParameter* parameter = parameterNamed(w[1]);
    // Both names are resolved before anything changes. An unknown parameter ends the test first,
    // so a line with two bad names gives one error.
    short index = -1;
    if (!parameter || !groupIndex(w[2], index))
        return;
    report(join ? "join" : "leave",
           join ? parameter->addToGroup(index) : parameter->removeFromGroup(index));
}

void Session::filter(const Words& w) {
    if (!mPalette.available()) {
        std::fprintf(mpOut, "the palette is unavailable: nothing to filter\n");
        return;
    }
    // Only the two-word form switches the filter off; "filter off invert" goes on below and looks
    // for a group named "off".
    if (w[1] == "off" && w.size() == 2) {
        mPalette.setFilter(nullptr);
        mpFilter.reset();
        return;
    }
    short index = -1;
    if (w.size() == 3 && w[2] != "invert") {
        error("usage: " + std::string(mCommands.at("filter").usage));
        return;
    }
    if (!groupIndex(w[1], index))
        return;
    auto next = std::make_unique<ZrParameterGroupFilter>(wide(w[1]), index);
    next->setInvertFilter(w.size() == 3);
    // The palette gets the new filter before the assignment to mpFilter destroys the old one; the
    // other way round it would hold a dangling pointer in between.
    mPalette.setFilter(next.get());
    mpFilter = std::move(next);
    std::fprintf(mpOut, "current group index: %d\n",
                 ZrParameterManager::getInstance().getCurrentGroupIndex());
}

void Session::setVariable(const Words& w) {
    static const char* const names[] = {"LUNITS", "LUPREC", "AUNITS", "AUPREC"};
    short value = 0;
    bool known = false;
    // Names must match exactly, in capitals; anything else is turned down before the host is
    // asked.
    for (const char* name : names)
        known = known || w[1] == name;
    if (!known) {
        error("unknown system variable '" + w[1] + "'");
        return;
    }
    if (!parseShort(w[2], value)) {
        error("'" + w[2] + "' is not a number");
        return;
    }
    if (ZrHost::core().setVariable(wide(w[1]).kwszPtr(), value) != hostCallOk)
        std::fprintf(mpOut, "setvar refused by the host\n");
}

void Session::convert(const Words& w) {
    const bool angular = w[1] == "angle";
    // The text to convert is a single word. In "convert distance 1 1/2" the fourth word is "1/2"
    // and not "keep", so the line gets the usage error.
    if ((!angular && w[1] != "distance") || (w.size() == 4 && w[3] != "keep")) {
        error("usage: " + std::string(mCommands.at("convert").usage));
        return;
    }
    ZrString text = wide(w[2]);
    // The conversion rewrites text in place, so the line below takes the original from w[2].
    ZrParameterUtil::ConvertToCurrentPrecision(text, angular, w.size() == 4);
    std::fprintf(mpOut, "%s %s -> %s\n", w[1].c_str(), w[2].c_str(), text.toUtf8().c_str());
}

void Session::lock() {
    if (mpBracket) {
        std::fprintf(mpOut, "the document is locked already\n");
        return;
    }
    // The bracket stays open across the following commands until unlock() resets it or the session
    // ends. The test above keeps a second "lock" from replacing it.
    mpBracket = std::make_unique<ZrPmUndoBracket>(mpDocument);
    printLockMode();
}

void Session::unlock() {
    if (!mpBracket) {
        std::fprintf(mpOut, "the document is not locked\n");
        return;
    }
    mpBracket.reset();
    printLockMode();
}

// Called after the bracket was made or dropped, so it shows the resulting mode; without a document
// it prints 0x0.
void Session::printLockMode() {
    std::fprintf(mpOut, "document lock mode: 0x%x\n",
                 static_cast<unsigned>(mpDocument ? mpDocument->lockMode(true) : 0));
}

void Session::showPalette(bool show) {
    if (!ZrParameterManager::getInstance().ShowESW(show, show))
        std::fprintf(mpOut, "the palette is unavailable\n");
}

void Session::list() {
    ZrArray<ZrParameter*> parameters;
    ZrParameterManager::getInstance().getParameters(parameters);
    std::fprintf(mpOut, "%d parameters\n", parameters.length());
    for (const ZrParameter* parameter : parameters) {
        // A fresh string for each parameter keeps one value from appearing under the next.
        ZrString value;
        parameter->getValueString(value);
        std::fprintf(mpOut, "  %s = %s = %s\n", parameter->getName().toUtf8().c_str(),
                     parameter->getExpression().toUtf8().c_str(), value.toUtf8().c_str());
    }
}

void Session::help() {
    std::fprintf(mpOut, "commands:\n");
    // The map is sorted by command name, so help starts with add, convert and delete, whatever the
    // order of the table above.
    for (const auto& [name, command] : mCommands)
        std::fprintf(mpOut, "  %s\n", command.usage);
}
