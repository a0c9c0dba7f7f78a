// Session.cpp - the host's command interpreter.
#include "Session.h"

#include "CommandLine.h"

#include <zrparameter/editing/ZrParameterFile.h>
#include <zrparameter/editing/ZrParameterJournal.h>
#include <zrparameter/host/os/ZrOs.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <sstream>
#include <unordered_set>

namespace {

// A longer session line is refused, and never held whole in memory.
constexpr std::size_t kMaxLineBytes = 1 << 20;

// A last line without a newline still counts as ok; end means that nothing was left to read.
enum class LineRead { ok, tooLong, end };

// Reads byte by byte so that the limit is checked before the line grows, which std::getline would
// not do. The input "a\nb" gives "a", then "b", then end.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    char c;
    while (in.get(c)) {
        if (c == '\n')
            return LineRead::ok;
        // The newline is tested first, so a line of exactly 1048576 bytes is still accepted. One
        // byte more drops the rest up to the newline, and the next read starts on a fresh line.
        if (line.size() == kMaxLineBytes) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return LineRead::tooLong;
        }
        line += c;
    }
    return line.empty() ? LineRead::end : LineRead::ok;
}

ZrString wide(const std::string& text) {
    return ZrString::fromUtf8(text);
}

// The whole text has to be a number in the range of short: "12x" stops before the end, "40000" is
// out of range, and from_chars takes neither a leading '+' nor a space.
bool parseShort(const std::string& text, short& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// One step of the journal for as long as it lives.
class JournalStep {
public:
    explicit JournalStep(ZrParameterJournal& journal) : mJournal(journal) { mJournal.beginStep(); }
    // Runs during stack unwinding too, so a command that throws still closes its step before
    // execute reports the exception.
    ~JournalStep() { mJournal.endStep(); }
    JournalStep(const JournalStep&) = delete;
    JournalStep& operator=(const JournalStep&) = delete;

private:
    ZrParameterJournal& mJournal;
};

} // namespace

// Names the bits found in `mode`, joined by '|' in table order. Zero has no bit to find and is
// answered first, or the text would be empty.
std::string lockModeText(int mode) {
    static const std::pair<int, const char*> names[] = {
        {ZrAp::kAutoWrite, "kAutoWrite"}, {ZrAp::kNotLocked, "kNotLocked"},
        {ZrAp::kWrite, "kWrite"},         {ZrAp::kProtectedAutoWrite, "kProtectedAutoWrite"},
        {ZrAp::kRead, "kRead"},           {ZrAp::kXWrite, "kXWrite"},
    };
    if (mode == ZrAp::kNone)
        return "kNone";
    std::string text;
    for (const auto& [bit, name] : names)
        if (mode & bit) {
            text.append(text.empty() ? "" : "|").append(name);
            // Named bits are cleared, so what remains after the loop is what the table does not
            // cover; it is added in hexadecimal and not lost.
            mode &= ~bit;
        }
    if (mode) {
        std::ostringstream rest;
        rest << std::hex << std::showbase << mode;
        text.append(text.empty() ? "" : "|").append(rest.str());
    }
    return text;
}

// Fills the table that drives everything: perform looks a line's first word up in it, checks the
// number of words and calls the bound member. Each entry holds the least and the greatest number
// of words, the command itself included, where 0 as the greatest means no limit. So "add" with {3,
// 0} needs a name and at least one word of expression. The usage text serves both the error
// message and help.
Session::Session(SessionContext context, std::ostream& out)
    : mContext(std::move(context)), mSafeOut(out), mOut(&mSafeOut),
      mpJournal(std::make_unique<ZrParameterJournal>(ZrParameterManager::getInstance())) {
    // Wraps a member function as a callback. The callbacks stored in mCommands hold `this`, so
    // they are good only for the session that made them.
    auto bind = [this](void (Session::*member)(const Words&)) {
        return [this, member](const Words& w) { (this->*member)(w); };
    };
    mCommands = {
        {"add", {3, 0, "add NAME EXPRESSION", bind(&Session::add)}},
        {"rename", {3, 3, "rename NAME NEWNAME", bind(&Session::rename)}},
        {"expr", {3, 0, "expr NAME EXPRESSION", bind(&Session::expression)}},
        {"set", {4, 0, "set NAME PROPERTY TEXT", bind(&Session::property)}},
        {"describe", {2, 0, "describe NAME [TEXT]", bind(&Session::describe)}},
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
        {"collections", {1, 1, "collections", [this](const Words&) { collections(); }}},
        {"groups", {1, 1, "groups", [this](const Words&) { listGroups(); }}},
        {"undo", {1, 1, "undo", [this](const Words&) { replay(true); }}},
        {"redo", {1, 1, "redo", [this](const Words&) { replay(false); }}},
        {"activate", {2, 0, "activate COLLECTION", bind(&Session::activate)}},
        {"help", {1, 1, "help", [this](const Words&) { help(); }}},
        {"quit", {1, 1, "quit", [this](const Words&) { mQuit = true; }}},
    };
    // Without a loader the command does not exist: "load" is then an unknown command, and help
    // does not list it.
    if (mContext.loadPlugin)
        mCommands.emplace("load", Command{2, 2, "load FILE", bind(&Session::load)});
    if (mContext.fileCommands) {
        mCommands.emplace("save", Command{2, 0, "save FILE", bind(&Session::save)});
        mCommands.emplace("open", Command{2, 0, "open FILE", bind(&Session::open)});
    }
}

// Members are destroyed after this body, so the filter still exists when the palette is told to
// drop it.
Session::~Session() {
    if (mContext.palette.available())
        mContext.palette.setFilter(nullptr); // the palette must not keep a filter that goes with us
}

// Runs lines until "quit" or the end of the input. A bad line is reported and counted, and the
// next one is read.
void Session::run(std::istream& in, const std::string& prompt, bool echo) {
    std::string line;
    while (!mQuit) {
        if (!prompt.empty())
            mOut << prompt << std::flush;
        const LineRead read = readLine(in, line);
        if (read == LineRead::end)
            break;
        if (read == LineRead::tooLong) {
            // This line never reaches execute, which counts the others, so it is counted here to
            // keep later line numbers right.
            ++mLine;
            error("the line is longer than 1 MiB: refused");
            continue;
        }
        // Blank lines are not echoed but still executed, as execute counts them. The '\r' covers
        // an empty line of a file with Windows line ends.
        if (echo && line.find_first_not_of(" \t\r") != std::string::npos)
            mOut << "zrhost> " << line << '\n';
        execute(line);
    }
}

// What plug-in code throws ends the command, not the session.
void Session::execute(const std::string& line) {
    // Counts blank and comment lines too, so the number in an error message is the line's number
    // in the script.
    ++mLine;
    try {
        // The refresh comes after perform has returned, when the command's journal step is closed,
        // and inside the try, so that an exception from it is reported like one from the command.
        // A line that ran no command needs no refresh.
        if (perform(line))
            ZrParameterManager::getInstance().refreshESW(false);
    } catch (const std::exception& thrown) {
        error(std::string("plug-in code threw: ") + thrown.what());
    } catch (...) {
        error("plug-in code threw");
    }
    mOut << std::flush;
}

// True means that a command was run, even if the plug-in refused what it asked for; false means
// that the line was bad or empty.
bool Session::perform(const std::string& line) {
    Words words;
    std::string why;
    if (!splitCommandLine(line, words, why)) {
        error(why);
        return false;
    }
    if (words.empty())
        return false;

    auto it = mCommands.find(words[0]);
    if (it == mCommands.end()) {
        error("unknown command '" + words[0] + "' (try 'help')");
        return false;
    }
    const Command& command = it->second;
    // The command's own word counts: "quit now" has 2 words against a maximum of 1 and gets the
    // usage message.
    if (words.size() < command.minWords || (command.maxWords && words.size() > command.maxWords)) {
        usage(command.usage);
        return false;
    }
    // These two walk through the recorded steps, so they run without opening a step of their own.
    if (words[0] == "undo" || words[0] == "redo") {
        command.run(words);
        return true;
    }
    JournalStep step(*mpJournal); // whatever one command changes is one step to undo
    command.run(words);
    return true;
}

// Adds to mErrors, which counts bad lines. Refusals printed by report do not pass through here.
void Session::error(const std::string& text) {
    ++mErrors;
    mOut << "error: line " << mLine << ": " << text << '\n';
}

void Session::usage(const char* command) {
    error(std::string("usage: ") + command);
}

// Joins the words from `from` on with one space each. Runs of spaces outside quotes shrink to one,
// while a quoted word keeps its own. With no words left the result is empty, which is what
// "describe NAME" passes on as its text.
std::string Session::rest(const Words& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return text;
}

// Prints a refusal and leaves mErrors alone: the line was valid, and only its change was turned
// down. A status of statusOk prints nothing.
void Session::report(const char* what, Zrk::ErrorStatus status) {
    if (status != Zrk::statusOk)
        mOut << what << " refused: " << Zrk::statusName(status) << '\n';
}

// Looks only in the active collection. On failure it has already reported the error, so callers
// just return on null. On success it also makes the parameter the palette's current row, before
// the caller changes anything.
ZrParameter* Session::parameterNamed(const std::string& name) {
    const ZrParameterCollection* collection =
        ZrParameterManager::getInstance().getActiveCollection();
    if (!collection) {
        error("no active collection: load a plug-in first");
        return nullptr;
    }
    ZrParameter* parameter = collection->findParameter(wide(name));
    if (!parameter) {
        error("no parameter named '" + name + "'");
        return nullptr;
    }
    if (mContext.palette.available())
        mContext.palette.setCurrentRow(parameter); // the row the user edits
    return parameter;
}

// Null comes back with the error already reported, so callers add no message of their own.
ZrParameterGroupCollection* Session::groupCollection() {
    ZrParameterGroupCollection* groups =
        ZrParameterManager::getInstance().getActiveGroupCollection();
    if (!groups)
        error("no group collection is registered");
    return groups;
}

// `index` may be used only after true; on false the error has been printed.
bool Session::groupIndex(const std::string& name, short& index) {
    ZrParameterGroupCollection* groups = groupCollection();
    if (!groups)
        return false;
    if (groups->getGroupNameIndex(wide(name), index) == Zrk::statusOk)
        return true;
    error("no group named '" + name + "'");
    return false;
}

// The parameter is created and added before it has its name and expression, and those are then set
// one after the other. The expression is tried only if the name was accepted.
void Session::add(const Words& w) {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    ZrParameter* parameter = nullptr;
    Zrk::ErrorStatus status = manager.createParameter(parameter);
    if (status == Zrk::statusOk)
        status = manager.addParameter(parameter);
    if (status != Zrk::statusOk) {
        report("add", status);
        return;
    }
    // Made current before the name is set, so that a refusal of the name or expression has a row
    // to be shown on.
    if (mContext.palette.available())
        mContext.palette.setCurrentRow(parameter);
    status = parameter->setName(wide(w[1]));
    if (status == Zrk::statusOk)
        status = parameter->setExpression(wide(rest(w, 2)));
    if (status != Zrk::statusOk) {
        // The palette has shown why; the half-made parameter goes again.
        ZrArray<ZrParameter*> discard;
        discard.append(parameter);
        manager.deleteParameters(discard);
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

// A missing property is reported as a refusal, while text that does not fit the property's type
// counts as an error of the line. In both cases the parameter stays as it was.
void Session::property(const Words& w) {
    ZrParameter* parameter = parameterNamed(w[1]);
    if (!parameter)
        return;
    const ZrString name = wide(w[2]);
    const ZrString text = wide(rest(w, 3));
    const ZrParameterProperty* current = parameter->getProperty(name.kwszPtr());
    if (!current) {
        report("set", Zrk::statusNoSuchProperty);
        return;
    }
    // The text is read as a value of the type the property holds now; a property
    // without a value takes it as text.
    ZrDbEvalVariant value = current->value();
    if (value.getType() == ZrDb::kDwgNull)
        value = text;
    else if (ZrParameterUtil::stringToEvalVariant(text, value) != Zrk::statusOk) {
        error(std::string("'").append(text.toUtf8()).append("' is not a value of the type of ") +
              w[2]);
        return;
    }
    report("set", parameter->setProperty(ZrValueProperty(name, value)));
}

void Session::describe(const Words& w) {
    if (ZrParameter* parameter = parameterNamed(w[1]))
        report("describe", mpJournal->setDescription(*parameter, wide(rest(w, 2))));
}

// Deletes in one call all the parameters it finds. A name that is not found gives an error and is
// skipped, and the rest are still deleted.
void Session::remove(const Words& w) {
    ZrArray<ZrParameter*> doomed;
    // Runs parallel to `doomed`, so names[i] belongs to doomed[i]. The names are kept here because
    // a deleted parameter can no longer be asked for its own.
    std::vector<std::string> names;
    for (std::size_t i = 1; i < w.size(); ++i)
        if (ZrParameter* parameter = parameterNamed(w[i])) {
            doomed.append(parameter);
            names.push_back(w[i]);
        }
    if (doomed.isEmpty())
        return;
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.deleteParameters(doomed);
    // A collection's deletion check may keep some; only pointer values are
    // compared, as the deleted ones are gone.
    ZrArray<ZrParameter*> listed;
    manager.getParameters(listed);
    const std::unordered_set<const ZrParameter*> remaining(listed.begin(), listed.end());
    std::string kept;
    // If "delete a b c" removes all but b, only b's pointer is still listed and the message is
    // "delete refused: b kept".
    for (int i = 0; i < doomed.length(); ++i)
        if (remaining.count(doomed[i]))
            kept += (kept.empty() ? "" : ", ") + names[static_cast<std::size_t>(i)];
    if (!kept.empty())
        mOut << "delete refused: " << kept << " kept\n";
}

void Session::group(const Words& w) {
    const std::string& verb = w[1];
    // The table can only say 3 to 4 words, so the exact number is checked here by verb: "group add
    // A B" passes the table and is turned down at this point.
    const bool known =
        (verb == "add" || verb == "delete") ? w.size() == 3 : verb == "rename" && w.size() == 4;
    if (!known) {
        usage(mCommands.at("group").usage);
        return;
    }
    ZrParameterGroupCollection* groups = groupCollection();
    if (!groups)
        return;
    // Through the journal, which alone hears of group names and can undo them.
    if (verb == "add")
        report("group add", mpJournal->addGroup(*groups, wide(w[2])));
    else if (verb == "delete")
        report("group delete", mpJournal->deleteGroup(*groups, wide(w[2])));
    else
        report("group rename", mpJournal->renameGroup(*groups, wide(w[2]), wide(w[3])));
}

void Session::membership(const Words& w, bool join) {
    ZrParameter* parameter = parameterNamed(w[1]);
    short index = -1;
    // The parameter is looked up first, and the group only if that succeeded, so a line with both
    // names wrong reports one error.
    if (!parameter || !groupIndex(w[2], index))
        return;
    report(join ? "join" : "leave",
           join ? parameter->addToGroup(index) : parameter->removeFromGroup(index));
}

// The palette keeps a bare pointer to the filter while mpFilter owns it, so in each branch the
// palette is switched over before the old filter is freed.
void Session::filter(const Words& w) {
    if (!mContext.palette.available()) {
        mOut << "the palette is unavailable: nothing to filter\n";
        return;
    }
    // Only the two-word form switches the filter off; "filter off invert" goes on and looks for a
    // group named "off".
    if (w[1] == "off" && w.size() == 2) {
        mContext.palette.setFilter(nullptr);
        mpFilter.reset();
        return;
    }
    short index = -1;
    if (w.size() == 3 && w[2] != "invert") {
        usage(mCommands.at("filter").usage);
        return;
    }
    if (!groupIndex(w[1], index))
        return;
    auto next = std::make_unique<ZrParameterGroupFilter>(wide(w[1]), index);
    // Three words can only mean "invert" here, as any other third word was turned away above.
    next->setInvertFilter(w.size() == 3);
    mContext.palette.setFilter(next.get());
    // The assignment frees the previous filter, which the palette let go of in the call before.
    mpFilter = std::move(next);
    mOut << "current group index: " << ZrParameterManager::getInstance().getCurrentGroupIndex()
         << '\n';
}

void Session::setVariable(const Words& w) {
    static const char* const names[] = {"LUNITS", "LUPREC", "AUNITS", "AUPREC"};
    short value = 0;
    bool known = false;
    // Compared exactly, so "lunits" in lower case is unknown. The name is checked before the
    // number, and a line wrong in both reports the name.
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
        mOut << "setvar refused by the host\n";
}

// The text is a single word, so a value with spaces has to be quoted. A fourth word is accepted
// only if it is "keep".
void Session::convert(const Words& w) {
    const bool angular = w[1] == "angle";
    if ((!angular && w[1] != "distance") || (w.size() == 4 && w[3] != "keep")) {
        usage(mCommands.at("convert").usage);
        return;
    }
    // The conversion rewrites this copy in place, so the message can still show the typed text
    // beside the result.
    ZrString text = wide(w[2]);
    ZrParameterUtil::ConvertToCurrentPrecision(text, angular, w.size() == 4);
    mOut << w[1] << ' ' << w[2] << " -> " << text.toUtf8() << '\n';
}

void Session::load(const Words& w) {
    std::string why;
    // loadPlugin can be called without a check, as the constructor registers this command only
    // when it is set.
    if (mContext.loadPlugin(w[1], why))
        mOut << "plug-in " << w[1] << " loaded\n";
    else
        error("cannot load plug-in " + w[1] + ": " + why);
}

// The bracket object is the lock: it is held in mpBracket across commands until unlock resets it
// or the session ends. A second lock is turned away, so brackets never nest here.
void Session::lock() {
    if (mpBracket) {
        mOut << "the document is locked already\n";
        return;
    }
    mpBracket = std::make_unique<ZrPmUndoBracket>(mContext.document);
    printLockMode();
}

void Session::unlock() {
    if (!mpBracket) {
        mOut << "the document is not locked\n";
        return;
    }
    // The bracket ends before the mode is printed, so the line shows the state after unlocking.
    mpBracket.reset();
    printLockMode();
}

// A session without a document reports kNone.
void Session::printLockMode() {
    const int mode = mContext.document ? mContext.document->lockMode(true) : ZrAp::kNone;
    mOut << "document lock mode: " << lockModeText(mode) << '\n';
}

void Session::showPalette(bool show) {
    if (!ZrParameterManager::getInstance().ShowESW(show, show))
        mOut << "the palette is unavailable\n";
}

// The parameters that commands find by name: the active collection's.
void Session::list() {
    const ZrParameterCollection* collection =
        ZrParameterManager::getInstance().getActiveCollection();
    // Without an active collection the list still prints "0 parameters" and counts no error,
    // unlike commands that need a parameter.
    const int count = collection ? collection->getParameters().length() : 0;
    mOut << count << " parameters\n";
    if (!collection)
        return;
    for (const ZrParameter* parameter : collection->getParameters()) {
        ZrString value;
        parameter->getValueString(value);
        mOut << "  " << parameter->getName().toUtf8() << " = "
             << parameter->getExpression().toUtf8() << " = " << value.toUtf8() << '\n';
    }
}

// The group names in their order, each with the active collection's members:
// the palette is not told of a change of group names, so this is where they show.
void Session::listGroups() {
    ZrParameterGroupCollection* groups = groupCollection();
    if (!groups)
        return;
    ZrArray<ZrString> names;
    groups->getParameterGroups(names);
    mOut << names.length() << " groups\n";
    const ZrParameterCollection* collection =
        ZrParameterManager::getInstance().getActiveCollection();
    for (const ZrString& name : names) {
        short index = -1;
        // The first member brings ": " and later ones ", ", as in "Frame: width, depth". A group
        // without members, or any group while no collection is active, prints its name alone.
        std::string members;
        ZrArray<short> held;
        if (collection && groups->getGroupNameIndex(name, index) == Zrk::statusOk)
            for (const ZrParameter* parameter : collection->getParameters())
                if (parameter->getGroupNameIndexes(held) == Zrk::statusOk && held.contains(index))
                    members += (members.empty() ? ": " : ", ") + parameter->getName().toUtf8();
        mOut << "  " << name.toUtf8() << members << '\n';
    }
}

// Each registered collection once, the active one marked with '*'.
void Session::collections() {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    std::vector<const ZrParameterCollection*> seen;
    for (const ZrParameterCollection* collection : manager.getCollections()) {
        if (std::find(seen.begin(), seen.end(), collection) != seen.end())
            continue;
        seen.push_back(collection);
        mOut << (collection == manager.getActiveCollection() ? "* " : "  ")
             << collection->collectionName().toUtf8() << " ("
             << collection->getParameters().length() << " parameters)\n";
    }
    if (seen.empty())
        mOut << "no collection is registered\n";
}

void Session::activate(const Words& w) {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    // The words are joined again, so a name with single spaces needs no quotes. The comparison is
    // exact, and the first match is taken.
    const ZrString wanted = wide(rest(w, 1));
    for (ZrParameterCollection* collection : manager.getCollections())
        if (collection->collectionName().compare(wanted) == 0) {
            report("activate", manager.setActiveCollection(collection));
            return;
        }
    error("no collection named '" + rest(w, 1) + "' (try 'collections')");
}

// The active collection with its group names, as the framework's records hold it.
void Session::save(const Words& w) {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    const ZrParameterCollection* collection = manager.getActiveCollection();
    if (!collection) {
        error("no active collection: load a plug-in first");
        return;
    }
    // The rest of the line is the file name. Single spaces survive unquoted, but two in a row or a
    // '#' need quotes.
    const std::string file = rest(w, 1);
    // The record is complete before the file is written, and the number printed below is taken
    // from it.
    const ZrCollectionRecord record =
        ZrParameterRecords::capture(*collection, manager.getActiveGroupCollection());
    ZrString why;
    if (ZrParameterFile::write(ZrOs::pathFromUtf8(file), record, why) != Zrk::statusOk)
        error("cannot save " + file + ": " + why.toUtf8());
    else
        mOut << "saved " << record.parameters.size() << " parameters to " << file << '\n';
}

// Reads the whole file first, so a damaged one changes nothing; then each item
// goes through the plug-in's checks, and what it refuses is named.
void Session::open(const Words& w) {
    const std::string file = rest(w, 1);
    ZrCollectionRecord record;
    ZrString why;
    if (ZrParameterFile::read(ZrOs::pathFromUtf8(file), record, why) != Zrk::statusOk) {
        error("cannot open " + file + ": " + why.toUtf8());
        return;
    }
    // Done only once the file has been read, so a failed open leaves the palette's current row as
    // it was.
    forgetCurrentRow();
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    std::vector<ZrRefusedItem> refused;
    ZrParameterGroupCollection* groups = manager.getActiveGroupCollection();
    if (groups && manager.getActiveCollection()) {
        // The group names go through the journal, so undoing the open takes them back too.
        for (const ZrString& name : record.groups)
            if (const Zrk::ErrorStatus added = mpJournal->addGroup(*groups, name);
                added != Zrk::statusOk)
                refused.push_back({ZrString(), wide("group " + name.toUtf8()), added});
        // The names have been added already; left in the record, they would be passed to openInto
        // a second time. When there is no group collection or no active collection, they stay in
        // it.
        record.groups.clear();
    }
    // Adds to the same `refused` list as the group names above, so one report at the end covers
    // both.
    const Zrk::ErrorStatus status = ZrParameterRecords::openInto(manager, record, refused);
    if (status != Zrk::statusOk) {
        report("open", status);
        return;
    }
    mOut << "opened " << file << ": " << record.parameters.size() << " parameters\n";
    printRefused("open", refused);
}

// Any status but statusOk is reported as nothing to undo or redo, and is not counted as an error.
// Single items that were refused do not stop the replay; they are printed before the new undo and
// redo counts.
void Session::replay(bool undo) {
    forgetCurrentRow();
    std::vector<ZrRefusedItem> refused;
    const char* what = undo ? "undo" : "redo";
    if ((undo ? mpJournal->undo(refused) : mpJournal->redo(refused)) != Zrk::statusOk) {
        mOut << "nothing to " << what << '\n';
        return;
    }
    printRefused(what, refused);
    mOut << what << " done: " << mpJournal->undoCount() << " to undo, " << mpJournal->redoCount()
         << " to redo\n";
}

// Each item the plug-in refused, by parameter (none for a group name) and item.
void Session::printRefused(const char* what, const std::vector<ZrRefusedItem>& refused) {
    for (const ZrRefusedItem& item : refused)
        mOut << what
             << " refused: " << (item.parameter.isEmpty() ? "" : item.parameter.toUtf8() + " ")
             << item.item.toUtf8() << " (" << Zrk::statusName(item.status) << ")\n";
}

// Changes that no row stands for: a refusal marks no row.
void Session::forgetCurrentRow() {
    if (mContext.palette.available())
        mContext.palette.setCurrentRow(nullptr);
}

// Prints the usage text of the commands in the table, so load, save and open appear only in
// sessions that have them.
void Session::help() {
    mOut << "commands:\n";
    for (const auto& [name, command] : mCommands)
        mOut << "  " << command.usage << '\n';
    mOut << "words are separated by spaces; '#' starts a comment.\n"
            "an argument in double quotes may hold spaces and '#': save \"a #1  file.json\";\n"
            "inside the quotes \\\" stands for \" and \\\\ for \\.\n";
}
