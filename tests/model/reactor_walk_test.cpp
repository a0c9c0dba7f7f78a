// reactor_walk_test.cpp - the one reactor walk of parameters, collections and the manager:
// lists changed while they are walked, and owners destroyed while they notify.
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/model/ZrParameterReactor.h>
#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/RecordingManagerReactor.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ZrTest::ListingCollection;
using ZrTest::TestParameter;

// Runs the same list changes against a parameter, a collection and the manager, then destroys
// notifiers in the middle of their own notifications. Owner hides which notifier is under test,
// and Listener adds its letter to a shared string, so one expected string such as "abd" describes
// a pass for all three. The later tests compare whole log lines instead, in which hook calls and
// palette calls stand between the reactors' events. Actions and handlers are installed before the
// event that is to trigger them, and they change the list or delete the notifier from inside the
// walk.
class Owner;

// A reactor of all three kinds that, when told the owner's event, records its
// name and runs its action.
class Listener : public ZrParameterReactor,
                 public ZrParameterCollectionReactor,
                 public ZrParameterManagerReactor {
public:
    // Keeps a reference to `told`, so the string must outlive the listener. Listeners of one test
    // share it, which makes the order of calls visible.
    Listener(char name, std::string& told) : mName(name), mTold(told) {}

    // One override for each kind of notifier, matching the event that its fire() causes. Other
    // notifications, such as activeCollectionToBeSwitched, add no letter.
    void parameterModified(ZrParameter*) override { hear(); }
    void parameterAdded(ZrParameter*) override { hear(); }
    void activeCollectionSwitched(ZrParameterCollection*) override { hear(); }

    std::function<void()> action;

private:
    // Records the letter before running the action, so a listener that removes itself still shows
    // up in the pass in which it did so.
    void hear() {
        mTold += mName;
        if (action)
            action();
    }

    char mName;
    std::string& mTold;
};

// The three notifiers behind one face: add, remove, and one event that tells all.
class Owner {
public:
    // Virtual because the tests destroy owners through std::unique_ptr<Owner>.
    virtual ~Owner() = default;
    virtual void add(Listener& listener) = 0;
    virtual void remove(Listener& listener) = 0;
    // Must tell its event again on a second call, since ReactorWalk fires twice on one owner.
    virtual void fire() = 0;
};

class ParameterOwner : public Owner {
public:
    void add(Listener& listener) override { mParameter.addReactor(&listener); }
    void remove(Listener& listener) override { mParameter.removeReactor(&listener); }
    void fire() override { mParameter.notifyParameterModified(); }

private:
    TestParameter mParameter{L"p", L""};
};

class CollectionOwner : public Owner {
public:
    void add(Listener& listener) override { mCollection.addReactor(&listener); }
    void remove(Listener& listener) override { mCollection.removeReactor(&listener); }
    // The second call adds the same parameter again. The expected second passes rely on the
    // collection announcing that too.
    void fire() override { mCollection.addParameter(&mParameter); }

private:
    ListingCollection mCollection{L"C"};
    TestParameter mParameter{L"p", L""};
};

class ManagerOwner : public Owner {
public:
    // The manager is a singleton and would carry its reactors into the next case. The destructor's
    // body runs before the members go, so mCollection still exists while the manager is destroyed.
    ~ManagerOwner() override { ZrParameterManager::destroy(); }
    void add(Listener& listener) override {
        ZrParameterManager::getInstance().addReactor(&listener);
    }
    void remove(Listener& listener) override {
        ZrParameterManager::getInstance().removeReactor(&listener);
    }
    // The second call activates the collection that is already active, and the second pass expects
    // to be told of it all the same.
    void fire() override { ZrParameterManager::getInstance().setActiveCollection(&mCollection); }

private:
    ListingCollection mCollection{L"C"};
};

// The order is also the index into the `kinds` name tables below, so change them together.
enum class Kind { parameter, collection, manager };

std::unique_ptr<Owner> makeOwner(Kind kind) {
    switch (kind) {
    case Kind::parameter:
        return std::make_unique<ParameterOwner>();
    case Kind::collection:
        return std::make_unique<CollectionOwner>();
    case Kind::manager:
        return std::make_unique<ManagerOwner>();
    }
    // Reached only by a value outside the enumerators. The switch has no default.
    return nullptr;
}

// Listeners a, b and c are listed in that order, d is not; `act` gives some of
// them an action for the first pass.
struct WalkCase {
    const char* what;
    // Runs before the first pass and only installs actions. The list itself changes later, when a
    // listener is told.
    std::function<void(Owner&, Listener& a, Listener& b, Listener& c, Listener& d)> act;
    // The letters in the order told while the actions run, and below the letters of a pass without
    // actions, which shows the list that the first pass left.
    const char* firstPass;
    const char* secondPass;
};

struct Combination {
    Kind kind;
    WalkCase walk;
};

// googletest finds this by argument-dependent lookup and uses it to describe the parameter, for
// example "manager: nothing changes".
void PrintTo(const Combination& c, std::ostream* out) {
    const char* kinds[] = {"parameter", "collection", "manager"};
    *out << kinds[static_cast<int>(c.kind)] << ": " << c.walk.what;
}

class ReactorWalk : public testing::TestWithParam<Combination> {};

TEST_P(ReactorWalk, TellsEveryListedReactorOnceAndTheNewOnesToo) {
    const Combination& c = GetParam();
    std::string told;
    // Declared before the owner and so destroyed after it: the owner does not outlive the reactors
    // it lists. `c3` is the listener called c in the cases, as `c` is the combination here.
    Listener a('a', told), b('b', told), c3('c', told), d('d', told);
    std::unique_ptr<Owner> owner = makeOwner(c.kind);
    for (Listener* listener : {&a, &b, &c3})
        owner->add(*listener);
    c.walk.act(*owner, a, b, c3, d);

    owner->fire();
    EXPECT_EQ(told, c.walk.firstPass);

    // Without this the actions would run again and change the list during the second pass.
    for (Listener* listener : {&a, &b, &c3, &d})
        listener->action = nullptr;
    told.clear();
    owner->fire();
    EXPECT_EQ(told, c.walk.secondPass);
}

// The inner lambdas capture the reference parameters by reference. That binds them to the test's
// own objects, so the actions stay valid after `act` has returned.
std::vector<WalkCase> walkCases() {
    using L = Listener;
    return {
        {"nothing changes", [](Owner&, L&, L&, L&, L&) {}, "abc", "abc"},
        {"the first removes itself",
         [](Owner& o, L& a, L&, L&, L&) { a.action = [&] { o.remove(a); }; }, "abc", "bc"},
        {"the second removes itself",
         [](Owner& o, L&, L& b, L&, L&) { b.action = [&] { o.remove(b); }; }, "abc", "ac"},
        {"the last removes the first two",
         [](Owner& o, L& a, L& b, L& c, L&) {
             // Both removed entries lie before the walk's position. It has to move back from index
             // 2 to 0 with `c`, and the next pass tells "c" alone.
             c.action = [&] {
                 o.remove(a);
                 o.remove(b);
             };
         },
         "abc", "c"},
        {"the second removes the first",
         [](Owner& o, L& a, L& b, L&, L&) { b.action = [&] { o.remove(a); }; }, "abc", "bc"},
        {"the first removes the next before its turn",
         [](Owner& o, L& a, L& b, L&, L&) { a.action = [&] { o.remove(b); }; }, "ac", "ac"},
        {"the first removes itself and adds a new one",
         [](Owner& o, L& a, L&, L&, L& d) {
             // The list goes from a, b, c to b, c, d while the walk stands on its first entry. If
             // the position did not step back, `b` would be skipped. `d` joins at the end and is
             // told in the same pass, which gives "abcd".
             a.action = [&] {
                 o.remove(a);
                 o.add(d);
             };
         },
         "abcd", "bcd"},
        {"the second removes the last and adds a new one",
         [](Owner& o, L&, L& b, L& c, L& d) {
             // `c` is removed before its turn and must not be told. `d` takes its place at the
             // end, so both passes give "abd".
             b.action = [&] {
                 o.remove(c);
                 o.add(d);
             };
         },
         "abd", "abd"},
    };
}

// Crosses the 3 kinds with the 8 cases, which makes 24 tests. A case added to walkCases()
// therefore has to hold for each kind of notifier.
std::vector<Combination> combinations() {
    std::vector<Combination> all;
    for (Kind kind : {Kind::parameter, Kind::collection, Kind::manager})
        for (const WalkCase& walk : walkCases())
            all.push_back({kind, walk});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Lists, ReactorWalk, testing::ValuesIn(combinations()));

// The walk keeps the list's entries between calls: reactors added until the list
// has to move are still told in the same pass, from the moved entries.
class ReactorWalkGrowth : public testing::TestWithParam<Kind> {};

TEST_P(ReactorWalkGrowth, ReactorsAddedUntilTheListMovesAreToldInThePass) {
    std::string told;
    Listener a('a', told), b('b', told);
    // A deque, because emplace_back leaves references to its elements valid. In a vector the
    // listeners could move while the owner still holds their addresses.
    std::deque<Listener> added;
    std::unique_ptr<Owner> owner = makeOwner(GetParam());
    owner->add(a);
    owner->add(b);
    // Runs while `a` is told, before the turn of `b`. It adds 20 listeners, 'A' to 'T', so the
    // list grows from 2 entries to 22 under the walk.
    a.action = [&] {
        for (char name = 'A'; name <= 'T'; ++name)
            owner->add(added.emplace_back(name, told));
    };
    owner->fire();
    EXPECT_EQ(told, "abABCDEFGHIJKLMNOPQRST");
}

// Supplies the test name's suffix, which googletest requires to be unique and made of letters,
// digits or underscores. The plain kind names meet that.
std::string kindName(const testing::TestParamInfo<Kind>& info) {
    const char* kinds[] = {"parameter", "collection", "manager"};
    return kinds[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Lists, ReactorWalkGrowth,
                         testing::Values(Kind::parameter, Kind::collection, Kind::manager),
                         kindName);

// A reactor that assigns another collection to the one that tells it: the walk
// goes on over the new list from where it was, although its entries moved.
TEST(ReactorWalkListReplaced, ACollectionAssignedWhileItNotifiesGoesOnOverTheNewList) {
    std::string told;
    Listener a('a', told), b('b', told), c('c', told);
    ListingCollection collection(L"C");
    ListingCollection other(L"D");
    for (Listener* listener : {&a, &b, &c})
        collection.addReactor(listener);
    // `a` and `b` take the same places as in the first collection. After the assignment the walk
    // goes on at index 1 with `b`, and `a` is not told twice.
    other.addReactor(&a);
    other.addReactor(&b);
    std::deque<Listener> added;
    for (char name = 'A'; name <= 'T'; ++name)
        other.addReactor(&added.emplace_back(name, told));
    // The assignment brings the reactor list along. `c` was only in the old list and is not told,
    // while the 20 from `other` are.
    a.action = [&] { collection = other; };
    TestParameter parameter(L"p", L"");
    collection.addParameter(&parameter);
    EXPECT_EQ(told, "abABCDEFGHIJKLMNOPQRST");
}

// A parameter reactor that logs "<name>:<event>" and may act on the event.
class Acting : public ZrTest::RecordingParameterReactor {
public:
    Acting(std::string name, std::vector<std::string>& log)
        : RecordingParameterReactor(std::move(name), &log) {}
};

TEST(ReactorWalkOwnerGone, AParameterDeletedWhileItsChangeIsAnnouncedEndsTheChange) {
    std::vector<std::string> log;
    // The parameter writes its hook calls into the same log, so a hook that ran after the deletion
    // would show up in the comparison below. It is on the heap because the reactor deletes it.
    auto* parameter = new TestParameter(L"p", L"", &log);
    Acting deleter("deleter", log), later("later", log);
    parameter->addReactor(&deleter);
    parameter->addReactor(&later);
    // Acts on whatever event comes first. This is enough here because no second event may follow,
    // and one would delete the parameter twice.
    deleter.onEvent = [&](const std::string&) { delete parameter; };

    // The change had not been made when the parameter went, so the call answers with an error. The
    // log ends at the announcement: no name check, no change, nothing for `later`.
    EXPECT_EQ(parameter->setName(L"q"), Zrk::statusInvalidInput);
    EXPECT_EQ(log, (std::vector<std::string>{"deleter: nameToBeChanged(p, \"q\")"}));
}

TEST(ReactorWalkOwnerGone, AParameterDeletedAfterItsChangeEndsTheAnnouncement) {
    std::vector<std::string> log;
    auto* parameter = new TestParameter(L"p", L"", &log);
    Acting deleter("deleter", log), later("later", log);
    parameter->addReactor(&deleter);
    parameter->addReactor(&later);
    deleter.onEvent = [&](const std::string& line) {
        // This reactor hears the announcement first and has to let it pass, so that the parameter
        // goes only after the new name is set.
        if (line.rfind("nameChanged", 0) == 0)
            delete parameter;
    };

    // The name had already been changed when the parameter was deleted, hence statusOk here
    // against statusInvalidInput in the previous test.
    EXPECT_EQ(parameter->setName(L"q"), Zrk::statusOk);
    EXPECT_EQ(log.back(), "deleter: nameChanged(q, \"q\")");
}

// Renaming p tells a reactor that renames q, whose reactor deletes p: p's own
// walk, two levels out, must stop.
TEST(ReactorWalkOwnerGone, AParameterDeletedThroughAnotherOnesNotificationEndsItsWalk) {
    std::vector<std::string> log;
    auto* p = new TestParameter(L"p", L"", &log);
    TestParameter q(L"q", L"", &log);
    Acting renamer("renamer", log), laterOnP("laterOnP", log), deleter("deleter", log);
    p->addReactor(&renamer);
    p->addReactor(&laterOnP);
    q.addReactor(&deleter);
    // Starts a complete change of `q` inside the walk of `p`, so two walks over different lists
    // are open at once.
    renamer.onEvent = [&](const std::string&) { q.setName(L"q2"); };
    deleter.onEvent = [&](const std::string& line) {
        // Skips the announcement of q's change. When nameChanged comes, `p` is deleted while its
        // own walk still waits for `renamer` to return.
        if (line.rfind("nameChanged", 0) == 0)
            delete p;
    };

    p->notifyParameterModified();

    // q's change runs to its end, as its owner is alive. `laterOnP` is missing because the walk of
    // `p` finds its owner gone and stops.
    EXPECT_EQ(log, (std::vector<std::string>{"renamer: parameterModified(p)",
                                             "deleter: nameToBeChanged(q, \"q2\")",
                                             "validateName(\"q2\")", "setNameInternal(\"q2\")",
                                             "deleter: nameChanged(q2, \"q2\")"}));
    EXPECT_EQ(q.getName().compare(L"q2"), 0);
}

// A parameter whose name check first runs a test's action, then answers as scripted.
class ActingOnCheck : public TestParameter {
public:
    ActingOnCheck(std::vector<std::string>& log) : TestParameter(L"p", L"", &log) {}
    // The action runs before the base class logs the check, so lines that it causes would stand
    // before "validateName" in the log.
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override {
        if (onCheck)
            onCheck();
        return TestParameter::validateName(newName, errorMessage);
    }
    std::function<void()> onCheck;
};

// A parameter whose name check destroys it.
class DeletedByItsCheck : public TestParameter {
public:
    DeletedByItsCheck(std::vector<std::string>& log) : TestParameter(L"p", L"", &log) {}
    Zrk::ErrorStatus validateName(const ZrString&, ZrString&) override {
        // Works only for an object made with new. Nothing after this line may touch a member, and
        // the return below uses a constant only.
        delete this;
        return Zrk::statusOk;
    }
};

TEST(ReactorWalkOwnerGone, AParameterDeletedByItsNameCheckEndsTheChange) {
    std::vector<std::string> log;
    auto* parameter = new DeletedByItsCheck(log);
    Acting reactor("reactor", log);
    parameter->addReactor(&reactor);

    // The check itself answered statusOk, yet setName() reports an error, because the parameter
    // was gone before the name could be set.
    EXPECT_EQ(parameter->setName(L"q"), Zrk::statusInvalidInput);
    // No "validateName" line appears, since the override does not call the base class that logs
    // it. The reactor hears no outcome either.
    EXPECT_EQ(log, (std::vector<std::string>{"reactor: nameToBeChanged(p, \"q\")"}));
}

// Only those who heard the announcement hear how it ended, also when the name
// check changes the list: a removed reactor hears nothing more, one added hears
// nothing of a refusal it was never told of.
TEST(ReactorWalkListChanged, TheOutcomeGoesToThoseWhoHeardTheAnnouncementStillListed) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "applied");
        std::vector<std::string> log;
        ActingOnCheck parameter(log);
        Acting removed("removed", log), kept("kept", log), added("added", log);
        parameter.addReactor(&removed);
        parameter.addReactor(&kept);
        // Runs between the announcement and the outcome. The list goes from removed, kept to kept,
        // added, so its length stays 2 and a walk that relied on the length alone would tell the
        // wrong ones.
        parameter.onCheck = [&] {
            parameter.removeReactor(&removed);
            parameter.addReactor(&added);
        };
        if (refused)
            parameter.nameAnswer = {Zrk::statusInvalidInput, L"taken"};

        parameter.setName(L"q");
        std::vector<std::string> expected{"removed: nameToBeChanged(p, \"q\")",
                                          "kept: nameToBeChanged(p, \"q\")", "validateName(\"q\")"};
        if (refused) {
            // `added` is left out of the refusal, as it did not hear the change announced.
            expected.push_back("kept: changeFailed(3, \"taken\", \"\")");
        } else {
            expected.push_back("setNameInternal(\"q\")");
            expected.push_back("kept: nameChanged(q, \"q\")");
            // A change that was made is told to the newcomer as well, since the name is different
            // now whether it heard the announcement or not.
            expected.push_back("added: nameChanged(q, \"q\")");
        }
        EXPECT_EQ(log, expected);
    }
}

// Reactors that the name check adds hear the change, also when the additions
// moved the list's entries or the list was empty at the announcement.
TEST(ReactorWalkListChanged, ReactorsAddedByTheNameCheckHearTheChange) {
    for (const bool listedBefore : {true, false}) {
        SCOPED_TRACE(listedBefore ? "one listed before" : "none listed before");
        std::vector<std::string> log;
        ActingOnCheck parameter(log);
        Acting first("first", log), a("a", log), b("b", log), c("c", log);
        if (listedBefore)
            parameter.addReactor(&first);
        // Three additions to a list of one or none. They come after the announcement, so the walk
        // that tells the change has to read the list afresh.
        parameter.onCheck = [&] {
            for (Acting* added : {&a, &b, &c})
                parameter.addReactor(added);
        };

        EXPECT_EQ(parameter.setName(L"q"), Zrk::statusOk);
        std::vector<std::string> expected{"validateName(\"q\")", "setNameInternal(\"q\")",
                                          "a: nameChanged(q, \"q\")", "b: nameChanged(q, \"q\")",
                                          "c: nameChanged(q, \"q\")"};
        if (listedBefore) {
            // Insert here first: index 2 is counted before the announcement goes to the front. The
            // result is announcement, check, new name, then `first`, `a`, `b` and `c`.
            expected.insert(expected.begin() + 2, "first: nameChanged(q, \"q\")");
            expected.insert(expected.begin(), "first: nameToBeChanged(p, \"q\")");
        }
        EXPECT_EQ(log, expected);
    }
}

// The refusal goes to as many from the front as heard the announcement: a reactor
// that removes itself while it hears the refusal moves that count back with the
// list, so one added after the announcement does not hear it.
TEST(ReactorWalkListChanged, ARemovalDuringTheRefusalKeepsItFromOneAddedAfterTheAnnouncement) {
    std::vector<std::string> log;
    ActingOnCheck parameter(log);
    Acting leaving("leaving", log), kept("kept", log), added("added", log);
    parameter.addReactor(&leaving);
    parameter.addReactor(&kept);
    // Makes the list leaving, kept, added, of which the first 2 heard the announcement.
    parameter.onCheck = [&] { parameter.addReactor(&added); };
    parameter.nameAnswer = {Zrk::statusInvalidInput, L"taken"};
    // Waits for the refusal. The removal leaves kept, added, and the count of those to tell drops
    // from 2 to 1. With a count still at 2, `added` would hear of a failure that was not announced
    // to it.
    leaving.onEvent = [&](const std::string& line) {
        if (line.rfind("changeFailed", 0) == 0)
            parameter.removeReactor(&leaving);
    };

    EXPECT_EQ(parameter.setName(L"q"), Zrk::statusInvalidInput);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "leaving: nameToBeChanged(p, \"q\")", "kept: nameToBeChanged(p, \"q\")",
                       "validateName(\"q\")", "leaving: changeFailed(3, \"taken\", \"\")",
                       "kept: changeFailed(3, \"taken\", \"\")"}));
}

// A collection reactor that logs "<name>:<event>" and then runs its action.
class CollectionListener : public ZrParameterCollectionReactor {
public:
    CollectionListener(std::string name, std::vector<std::string>& log)
        : mName(std::move(name)), mLog(log) {}
    void parameterAdded(ZrParameter*) override { hear("added"); }
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override { hear("toBeDeleted"); }

    std::function<void()> action;

private:
    // Logs first and acts last, because the action may destroy the collection that is calling. The
    // listener itself lives in the test and stays valid.
    void hear(const char* event) {
        mLog.push_back(mName + ":" + event);
        if (action)
            action();
    }

    std::string mName;
    std::vector<std::string>& mLog;
};

struct CollectionGoneCase {
    const char* what;
    // Selects the call under test, and with it which of the listener's two events triggers the
    // destruction.
    bool duringDeletion; // otherwise during an addition
    std::vector<std::string> expected;
};

void PrintTo(const CollectionGoneCase& c, std::ostream* out) {
    *out << c.what;
}

class CollectionGone : public testing::TestWithParam<CollectionGoneCase> {};

TEST_P(CollectionGone, ACollectionDestroyedWhileItNotifiesEndsTheCall) {
    const CollectionGoneCase& c = GetParam();
    std::vector<std::string> log;
    ZrTest::RecordingPaletteHost palette(log);
    // Installs the recording host for this scope, so that the palette's lock and unlock calls land
    // in the same log as the reactors' events.
    ZrTest::ScopedPaletteHost installed(palette);
    auto* collection = new ListingCollection(L"C", &log);
    CollectionListener destroyer("destroyer", log), later("later", log);
    TestParameter a(L"a", L""), b(L"b", L"");
    collection->addParameter(&a);
    collection->addParameter(&b);
    // Attached after both additions, so that setting up neither logs a line nor triggers the
    // action.
    collection->addReactor(&destroyer);
    collection->addReactor(&later);
    // The only delete of the collection. Each case has to reach the action, or the collection
    // leaks.
    destroyer.action = [&] { delete collection; };

    if (c.duringDeletion)
        collection->deleteParameters(collection->getParameters());
    else
        EXPECT_EQ(collection->addParameter(&a), Zrk::statusOk);

    // `later` appears in neither expectation. In the deletion case the palette must still get its
    // "setESWLockUpdate(false)" after the collection is gone, or it would stay locked.
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionGone,
    testing::Values(CollectionGoneCase{"during an addition", false, {"destroyer:added"}},
                    CollectionGoneCase{"during a deletion, the palette unlocked again",
                                       true,
                                       {"cancelCurrentEdit()", "setESWLockUpdate(true)",
                                        "destroyer:toBeDeleted", "setESWLockUpdate(false)"}}));

struct ManagerGoneCase {
    const char* what;
    // The event as the manager reactor logs it, without the reactor's name, for example
    // "collectionRegistered(C)".
    std::string destroyingEvent;
    std::function<Zrk::ErrorStatus(ZrParameterManager&, ListingCollection&)> call;
    // Tells how far the operation had come: statusInvalidInput if the manager went at an
    // announcement, statusOk if the registration was already done.
    Zrk::ErrorStatus answer;
};

void PrintTo(const ManagerGoneCase& c, std::ostream* out) {
    *out << c.what;
}

class ManagerGone : public testing::TestWithParam<ManagerGoneCase> {
protected:
    // Also ends the manager when a case fails to destroy it, so the next one starts anew. A second
    // destroy() does no harm.
    ~ManagerGone() override { ZrParameterManager::destroy(); }
};

// The manager's first reactor destroys it; the second hears nothing and the
// operation returns without touching the manager.
TEST_P(ManagerGone, AManagerDestroyedByItsReactorEndsTheOperation) {
    const ManagerGoneCase& c = GetParam();
    std::vector<std::string> log;
    ZrTest::RecordingPaletteHost palette(log);
    ZrTest::ScopedPaletteHost installed(palette);
    ListingCollection collection{L"C"};
    ZrTest::RecordingManagerReactor destroyer("destroyer", log), later("later", log);
    // This reference dangles once the reactor has acted. After the call the test looks only at the
    // static pointer, the log and the collection.
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.addReactor(&destroyer);
    manager.addReactor(&later);
    destroyer.onEvent = [&](const std::string& line) {
        // Compares the complete line, argument included, so the other notifications of the same
        // operation do not trigger the destruction.
        if (line == "destroyer." + c.destroyingEvent)
            ZrParameterManager::destroy();
    };
    // Drops what creating the manager logged, which leaves only the operation's own lines.
    log.clear();

    EXPECT_EQ(c.call(manager, collection), c.answer);

    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    const auto destroyed = std::find(log.begin(), log.end(), "destroyer." + c.destroyingEvent);
    ASSERT_NE(destroyed, log.end());
    // Searches from the destroying event onwards. Earlier lines of `later` are allowed: in the
    // case "after the registration" it may hear collectionToBeRegistered before the manager goes.
    EXPECT_TRUE(std::none_of(destroyed, log.end(), [](const std::string& line) {
        return line.rfind("later.", 0) == 0;
    })) << testing::PrintToString(log);
    // The manager must not leave an observer on a collection that outlives it, even when the
    // collection had already been registered.
    EXPECT_TRUE(collection.reactors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerGone,
    testing::Values(ManagerGoneCase{"registration", "collectionToBeRegistered(C)",
                                    [](ZrParameterManager& m, ListingCollection& c) {
                                        CImageList images;
                                        return m.registerCollection(&c, images);
                                    },
                                    Zrk::statusInvalidInput},
                    ManagerGoneCase{"after the registration", "collectionRegistered(C)",
                                    [](ZrParameterManager& m, ListingCollection& c) {
                                        CImageList images;
                                        return m.registerCollection(&c, images);
                                    },
                                    Zrk::statusOk},
                    ManagerGoneCase{"unregistration", "collectionToBeUnregistered(C)",
                                    [](ZrParameterManager& m, ListingCollection& c) {
                                        // The collection was not registered before. The
                                        // announcement is expected nonetheless, and the manager is
                                        // destroyed there.
                                        return m.unRegisterCollection(&c);
                                    },
                                    Zrk::statusInvalidInput},
                    ManagerGoneCase{"activation", "activeCollectionToBeSwitched(C)",
                                    [](ZrParameterManager& m, ListingCollection& c) {
                                        return m.setActiveCollection(&c);
                                    },
                                    Zrk::statusInvalidInput},
                    ManagerGoneCase{"group registration", "groupCollectionToBeRegistered(null)",
                                    [](ZrParameterManager& m, ListingCollection&) {
                                        // A null group collection is announced too, logged as
                                        // "null", so the case needs no group object.
                                        return m.registerParameterGroupCollection(nullptr);
                                    },
                                    Zrk::statusInvalidInput},
                    ManagerGoneCase{"group unregistration", "groupCollectionToBeUnregistered(null)",
                                    [](ZrParameterManager& m, ListingCollection&) {
                                        return m.unregisterParameterGroupCollection(nullptr);
                                    },
                                    Zrk::statusInvalidInput}));

} // namespace
