// zrfault_sweep - fails every allocation and throws from every plug-in callback, in turn.
//
// For each scenario and each kind of fault, run N = 1, 2, ... in a child process:
// build the session, fail the N-th event while the scenario's operation runs, then
// check the session through the public interface (World::check), that the fault
// reached the caller as what was thrown, and that the session leaks nothing
// once it is torn down. The sweep of a scenario ends at the first N that the
// operation does not reach. Usage: zrfault_sweep [seconds [scenario]] (default
// 120 seconds, every scenario); the sweep stops, passing, when the time is up.
// Exit status: the number of faults. With ZRFAULT_END_EARLY set, each child ends
// right after its first run of the scenario, before it cleans up, as a child that
// crashes would: what it leaves is the parent's to remove.
// zrfault_sweep --one SCENARIO allocation|throw N replays one point in-process.
#include "FaultInjection.h"
#include "World.h"

#include <zrparameter/module/ZrModuleEntry.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrModuleMessages.h>
#include <zrparameter/platform/ZrResource.h>
#include <zrparameter/platform/ZrString.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using FaultInjection::Kind;
using FaultInjection::World;

struct Scenario {
    const char* name;
    std::function<void(World&)> run;
    // Checks what World::check cannot see, once the fault is over; "" when fine.
    std::function<std::string()> verify = [] { return std::string(); };
    // False where the host keeps for good what the scenario loads.
    bool countsBlocks = true;
};

// A resource module's string table, under a name of its own for every run, since
// the host keeps every table it read.
// The folder is this process's own: the host refuses a module in a folder that
// every user may write to, as the system's temporary folder is.
// The parent removes a child's folder once the child ended, however it ended.
std::filesystem::path folderOf(pid_t process) {
    return std::filesystem::temp_directory_path() / ("zrfault-" + std::to_string(process));
}

std::filesystem::path freshStringTable() {
    namespace fs = std::filesystem;
    static int runs = 0;
    const fs::path folder = folderOf(getpid());
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder / ("table-" + std::to_string(++runs) + ".dll");
}

std::filesystem::path gTable;

// The last text of the table, as a fresh or cached load of it gives it.
std::string lastTextOfTable() {
    if (!std::filesystem::exists(gTable)) { // the copy failed
        std::filesystem::create_directory(gTable.parent_path());
        std::filesystem::permissions(gTable.parent_path(), std::filesystem::perms::owner_all);
        std::filesystem::copy_file(ZR_FORMAT_TABLE, gTable);
    }
    const HMODULE module = ZrHost::runtime().loadLibrary(gTable.wstring().c_str(), nullptr, 0);
    ZrString text;
    const bool found = text.loadString(ZrRxResourceInstance(module), 11);
    std::filesystem::remove(gTable);
    std::error_code notEmpty;
    std::filesystem::remove(gTable.parent_path(),
                            notEmpty); // the folder, once its last table is gone
    return found && text.toUtf8() == "no final line end" ? "" : "a string table was cut short";
}

ZrArray<ZrParameter*> listOf(std::initializer_list<ZrParameter*> parameters) {
    ZrArray<ZrParameter*> list;
    for (ZrParameter* parameter : parameters)
        list.append(parameter);
    return list;
}

// A throwing reactor listed after the manager's observer, so that it throws
// once the observer has already changed the palette's rows.
class LateReactor {
public:
    explicit LateReactor(ZrParameterCollection& collection) : mCollection(collection) {
        mCollection.addReactor(&mReactor);
    }
    ~LateReactor() { mCollection.removeReactor(&mReactor); }
    LateReactor(const LateReactor&) = delete;
    LateReactor& operator=(const LateReactor&) = delete;

private:
    ZrParameterCollection& mCollection;
    FaultInjection::ThrowingReactor mReactor;
};

const Scenario kScenarios[] = {
    {"setName", [](World& w) { w.a.parameter(0)->setName(L"renamed"); }},
    {"setExpression", [](World& w) { w.a.parameter(0)->setExpression(L"2 * q"); }},
    {"setProperty",
     [](World& w) {
         ZrTest::TestProperty value(L"size");
         value.value() = ZrDbEvalVariant(2.0);
         w.a.parameter(0)->setProperty(value);
     }},
    {"addToGroup then removeFromGroup",
     [](World& w) {
         w.a.parameter(1)->addToGroup(3);
         w.a.parameter(1)->removeFromGroup(3);
     }},
    {"setGroupNameIndexes",
     [](World& w) {
         ZrArray<short> groups;
         for (short index = 0; index < 12; ++index)
             groups.append(index);
         w.a.parameter(2)->setGroupNameIndexes(groups);
     }},
    {"reactor churn",
     [](World& w) {
         struct Attached { // detaches its checkers however the scenario ends
             ZrParameter* parameter;
             ZrParameterProtocolChecker checkers[9];
             ~Attached() {
                 for (ZrParameterProtocolChecker& checker : checkers)
                     parameter->removeReactor(&checker);
             }
         } extra{w.a.parameter(0), {}};
         for (ZrParameterProtocolChecker& checker : extra.checkers)
             extra.parameter->addReactor(&checker);
         extra.parameter->setName(L"churned");
     }},
    {"collection deleteParameters",
     [](World& w) {
         w.a.deleteParameters(listOf({w.a.parameter(0), w.a.parameter(2)}));
     }},
    {"collection deletes all", [](World& w) { w.b.deleteParameters(w.b.getParameters()); }},
    {"deletion with a reactor after the palette's",
     [](World& w) {
         // Listed after the manager's observer, which took the rows away before it throws.
         const LateReactor late(w.a);
         w.a.deleteParameters(listOf({w.a.parameter(0), w.a.parameter(1)}));
     }},
    {"addition with a reactor after the palette's",
     [](World& w) {
         // Listed after the manager's observer, which showed the parameter before it throws.
         const LateReactor late(w.a);
         ZrParameter* created = nullptr;
         if (w.a.createParameterInternal(created) == Zrk::statusOk)
             w.a.addParameter(created);
     }},
    {"manager deleteParameters",
     [](World& w) {
         w.manager().deleteParameters(
             listOf({w.a.parameter(1), w.b.parameter(0), w.b.parameter(2)}));
     }},
    {"registerCollection", [](World& w) { w.manager().registerCollection(&w.c, w.images); }},
    {"setActiveCollection", [](World& w) { w.manager().setActiveCollection(&w.b); }},
    {"registerParameterGroupCollection",
     [](World& w) { w.manager().registerParameterGroupCollection(nullptr); }},
    {"setParameterGroupsInternal",
     [](World& w) {
         ZrArray<ZrString> names;
         for (const wchar_t* name : {L"Frame", L"Holes", L"Extra"})
             names.append(ZrString(name));
         w.groups.setParameterGroupsInternal(names);
     }},
    {"createParameter and addParameter",
     [](World& w) {
         ZrParameter* created = nullptr;
         if (w.manager().createParameter(created) == Zrk::statusOk)
             w.manager().addParameter(created);
     }},
    {"manager destroy and getInstance",
     [](World& w) {
         ZrParameterManager::destroy();
         w.manager();
     }},
    {"string table",
     [](World&) {
         gTable = freshStringTable();
         std::filesystem::copy_file(ZR_FORMAT_TABLE, gTable);
         ZrHost::runtime().loadLibrary(gTable.wstring().c_str(), nullptr, 0);
     },
     lastTextOfTable, false},
    {"unload message",
     [](World&) {
         if (zrrxEntryPoint(ZrRx::kUnloadAppMsg, nullptr) != ZrRx::kRetOK)
             throw FaultInjection::InjectedFault(); // answered the failure instead of throwing
     }},
};

enum Outcome { kClean = 0, kBroken = 1, kNotReached = 2 };

// The child's work: one scenario with the `n`-th event of `kind` failing.
int runOnce(const Scenario& scenario, Kind kind, long n) {
    { // the first run builds what lives for the whole process (the bridge, singletons)
        World warmUp;
        scenario.run(warmUp);
        if (std::getenv("ZRFAULT_END_EARLY"))
            std::_Exit(kNotReached);
        scenario.verify();
    }
    const long liveBefore = FaultInjection::liveAllocations();
    std::vector<std::string> broken;
    bool fired = false;
    {
        World world;
        FaultInjection::arm(kind, n);
        try {
            scenario.run(world);
        } catch (const FaultInjection::InjectedFault&) {
        } catch (const std::bad_alloc&) {
        } catch (...) {
            broken.push_back("an exception other than the one injected reached the caller");
        }
        fired = FaultInjection::disarm();
        if (fired) {
            std::vector<std::string> found = world.check();
            broken.insert(broken.end(), found.begin(), found.end());
            if (const std::string problem = scenario.verify(); !problem.empty())
                broken.push_back(problem);
        }
    }
    if (!fired)
        return kNotReached;
    if (scenario.countsBlocks && FaultInjection::liveAllocations() != liveBefore)
        broken.push_back(std::to_string(FaultInjection::liveAllocations() - liveBefore) +
                         " blocks leaked");
    for (const std::string& line : broken)
        std::fprintf(stderr, "%s, %s %ld: %s\n", scenario.name,
                     kind == Kind::Allocation ? "allocation" : "throw", n, line.c_str());
    return broken.empty() ? kClean : kBroken;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--one") { // replays one point in this process
        for (const Scenario& scenario : kScenarios)
            if (scenario.name == std::string(argv[2]))
                return runOnce(scenario, argv[3][0] == 'a' ? Kind::Allocation : Kind::Throw,
                               std::atol(argv[4]));
        return kNotReached;
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 120);
    int faults = 0;
    long points = 0;
    const std::string only = argc > 2 ? argv[2] : "";
    for (const Scenario& scenario : kScenarios) {
        if (!only.empty() && only != scenario.name)
            continue;
        for (Kind kind : {Kind::Allocation, Kind::Throw})
            for (long n = 1;; ++n) {
                if (std::chrono::steady_clock::now() > deadline) {
                    std::printf("time is up after %ld failure points, %d faults\n", points, faults);
                    return faults;
                }
                std::fflush(nullptr);
                const pid_t child = fork();
                if (child == 0)
                    std::exit(runOnce(scenario, kind, n)); // exit, so that LeakSanitizer looks
                int status = 0;
                waitpid(child, &status, 0);
                std::error_code unused; // there is none for most scenarios
                std::filesystem::remove_all(folderOf(child), unused);
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                if (code == kNotReached)
                    break;
                ++points;
                if (code != kClean) {
                    ++faults;
                    if (code != kBroken)
                        std::fprintf(stderr, "%s, %s %ld: child ended with status %d\n",
                                     scenario.name,
                                     kind == Kind::Allocation ? "allocation" : "throw", n, status);
                }
            }
    }
    std::printf("%ld failure points, %d faults\n", points, faults);
    return faults;
}
