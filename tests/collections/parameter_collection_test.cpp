// parameter_collection_test.cpp - the parameter collection: lists, reactors, enablers, deletion.
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ColumnEnabler.h>
#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using ZrTest::describeParameters;
using ZrTest::ListingCollection;
using ZrTest::RecordingPaletteHost;
using ZrTest::ScopedPaletteHost;
using ZrTest::TestParameter;

// Checks a collection's parameter list, its reactors and property enablers, and the steps of a
// deletion. In the fixture the palette host, the reactors and the collection's hooks write to one
// shared log, so a test can compare the order of calls across all of them. The deletion cases name
// parameters by single letters and compare the letters that remain. Two broader tests, one with
// random letters and one with tens of thousands of entries, check the result against a plain
// removal written out in the test. Reactors can run an action inside a notification, which changes
// the lists in the middle of a deletion.
class RecordingReactor : public ZrParameterCollectionReactor {
public:
    RecordingReactor(std::string name, Calls& log) : mName(std::move(name)), mLog(log) {}

    void parameterAdded(ZrParameter* parameter) override {
        mLog.push_back(mName + ":parameterAdded(" + parameter->getName().toUtf8() + ")");
    }
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override {
        mLog.push_back(mName + ":parametersToBeDeleted(" + describeParameters(parameters) + ")");
        // The action is taken out of the member before it runs. If it deletes parameters itself,
        // this reactor is told again from inside the call, finds nothing left to run and so cannot
        // recurse.
        if (auto action = std::exchange(onceWhenToldOfDeletion, nullptr))
            action();
    }

    // Run the first time the reactor hears of a deletion, inside the notification.
    std::function<void()> onceWhenToldOfDeletion;

private:
    std::string mName;
    // A reference, so the log must outlive the reactor.
    Calls& mLog;
};

// Parameters named by one letter each; "abc" stands for the list a, b, c.
class Letters {
public:
    // Makes the parameter when its letter is first asked for and gives the same pointer from then
    // on. The key is the letter, not the name: letter('d') still gives its parameter after that
    // was renamed to "b".
    ZrParameter* operator()(char letter) {
        auto& parameter = mParameters[letter];
        if (!parameter)
            parameter = std::make_unique<TestParameter>(std::wstring(1, letter).c_str(), L"");
        return parameter.get();
    }
    // A repeated letter repeats the pointer: "aba" gives three entries but two parameters. This is
    // how a test lists or gives one parameter twice.
    ZrArray<ZrParameter*> list(const std::string& letters) {
        ZrArray<ZrParameter*> parameters;
        for (char letter : letters)
            parameters.append((*this)(letter));
        return parameters;
    }

private:
    std::map<char, std::unique_ptr<TestParameter>> mParameters;
};

// Reads the names from the objects as they are now, so the listed parameters must still exist, and
// a renamed one shows its new name.
std::string letters(const ZrArray<ZrParameter*>& parameters) {
    std::string out;
    for (ZrParameter* parameter : parameters)
        out += parameter->getName().toUtf8();
    return out;
}

class ParameterCollection : public testing::Test {
protected:
    void fill(const std::string& listed) {
        for (ZrParameter* parameter : letter.list(listed))
            collection.addParameter(parameter);
        // What the setup logged is forgotten, so an expected log starts with the step under test.
        log.clear();
    }

    // Members are built in this order and destroyed in reverse. The log comes first because the
    // palette, the collection and both reactors are handed it, and the palette stands before the
    // object that installs it.
    Calls log;
    RecordingPaletteHost palette{log};
    ScopedPaletteHost installed{palette};
    ListingCollection collection{L"test", &log};
    RecordingReactor first{"first", log};
    RecordingReactor second{"second", log};
    Letters letter;
};

// Null is refused before any reactor hears of it. A parameter that is already listed is accepted
// again, giving a second entry and a second round of notifications.
TEST_F(ParameterCollection, AddParameterAppendsAndTellsEveryReactor) {
    collection.addReactor(&first);
    collection.addReactor(&second);

    EXPECT_EQ(collection.addParameter(nullptr), Zrk::statusNullItem);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(collection.addParameter(letter('a')), Zrk::statusOk);
    EXPECT_EQ(collection.addParameter(letter('a')), Zrk::statusOk);

    EXPECT_EQ(letters(collection.getParameters()), "aa");
    EXPECT_EQ(log, (Calls{"first:parameterAdded(a)", "second:parameterAdded(a)",
                          "first:parameterAdded(a)", "second:parameterAdded(a)"}));
    EXPECT_EQ(collection.collectionName().compare(L"test"), 0);
}

// The list walk finds the first listed parameter of the name, exactly as spelt;
// a parameter that is not listed is not found, renamed or not.
TEST_F(ParameterCollection, FindParameterAnswersTheFirstListedOfTheName) {
    fill("abc");
    // This local hides the fixture's reactor of the same name. Once renamed, the list reads b
    // twice, at the second and fourth places, and the search must stop at the earlier one.
    ZrParameter* second = letter('d');
    ASSERT_EQ(second->setName(L"b"), Zrk::statusOk);
    collection.addParameter(second);

    EXPECT_EQ(collection.findParameter(L"b"), letter('b'));
    EXPECT_EQ(collection.findParameter(L"c"), letter('c'));
    EXPECT_EQ(collection.findParameter(L"B"), nullptr);
    EXPECT_EQ(collection.findParameter(L"e"), nullptr);
    ASSERT_EQ(letter('e')->setName(L"x"), Zrk::statusOk);
    EXPECT_EQ(collection.findParameter(L"x"), nullptr);
    // The search goes by the current name: after this rename the listed parameter answers to "x"
    // and no longer to "a".
    ASSERT_EQ(letter('a')->setName(L"x"), Zrk::statusOk);
    EXPECT_EQ(collection.findParameter(L"x"), letter('a'));
    EXPECT_EQ(collection.findParameter(L"a"), nullptr);
}

// A reactor added twice is told twice, in list order.
TEST_F(ParameterCollection, ReactorListAcceptsDuplicates) {
    EXPECT_EQ(collection.addReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(collection.removeReactor(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(collection.removeReactor(&first), Zrk::statusInvalidInput); // empty list

    EXPECT_EQ(collection.addReactor(&first), Zrk::statusOk);
    EXPECT_EQ(collection.addReactor(&second), Zrk::statusOk);
    EXPECT_EQ(collection.addReactor(&first), Zrk::statusOk);
    collection.addParameter(letter('a'));
    EXPECT_EQ(log, (Calls{"first:parameterAdded(a)", "second:parameterAdded(a)",
                          "first:parameterAdded(a)"}));

    // One removal takes one entry, the earliest: first, second, first becomes second, first.
    EXPECT_EQ(collection.removeReactor(&first), Zrk::statusOk);
    ASSERT_EQ(collection.reactors().length(), 2);
    EXPECT_EQ(collection.reactors()[0], &second);
    EXPECT_EQ(collection.reactors()[1], &first);
    RecordingReactor stranger{"stranger", log};
    EXPECT_EQ(collection.removeReactor(&stranger), Zrk::statusInvalidInput);
}

// The second reactor is appended while the first is being told. It must still hear of this
// deletion, so the notification loop has to follow the list as it grows.
TEST_F(ParameterCollection, ReactorAddedDuringANotificationIsToldInTheSameLoop) {
    fill("ab");
    collection.addReactor(&first);
    first.onceWhenToldOfDeletion = [&] { collection.addReactor(&second); };

    collection.deleteParameters(collection.getParameters());

    EXPECT_EQ(log,
              (Calls{"cancelCurrentEdit()", "setESWLockUpdate(true)",
                     "first:parametersToBeDeleted([a,b])", "second:parametersToBeDeleted([a,b])",
                     "test.delete([a,b])", "setESWLockUpdate(false)"}));
}

// The copy starts with the same parameter pointers and reactors, but its list is its own: c joins
// the copy and not the original. The single log entry shows that the reactor came along with the
// copy.
TEST_F(ParameterCollection, CopySharesParametersAndReactors) {
    fill("ab");
    collection.addReactor(&first);
    ListingCollection copy(collection);
    copy.addParameter(letter('c'));

    EXPECT_EQ(letters(copy.getParameters()), "abc");
    EXPECT_EQ(letters(collection.getParameters()), "ab");
    EXPECT_EQ(log, (Calls{"first:parameterAdded(c)"}));
}

// One row of the deletion table. The lists are strings of letters, where a letter may repeat.
struct DeletionCase {
    const char* what;
    const char* listed;
    const char* given;
    Calls expected; // palette, reactors and hook, in order
    const char* remaining;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const DeletionCase& c, std::ostream* out) {
    *out << c.what;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class ParameterCollectionDeletion : public ParameterCollection,
                                    public testing::WithParamInterface<DeletionCase> {};

TEST_P(ParameterCollectionDeletion, TellsInOrderAndDropsTheGivenPointers) {
    const DeletionCase& c = GetParam();
    fill(c.listed);
    collection.addReactor(&first);
    collection.addReactor(&second);

    // The list given here is a temporary array, separate from the collection's own. The tests
    // further down pass the collection's own list instead.
    collection.deleteParameters(letter.list(c.given));

    EXPECT_EQ(log, c.expected) << c.what;
    EXPECT_EQ(letters(collection.getParameters()), c.remaining) << c.what;
}

// Builds the expected log of a deletion that was given at least one entry. The palette is locked
// when more than one entry is given, counting repeats and strangers: [a,a] locks although it names
// one parameter, while [b] does not, even if b is listed twice.
Calls told(const std::string& given, bool locked) {
    const std::string list = "(" + given + ")";
    Calls calls = {"cancelCurrentEdit()"};
    if (locked)
        calls.push_back("setESWLockUpdate(true)");
    calls.push_back("first:parametersToBeDeleted" + list);
    calls.push_back("second:parametersToBeDeleted" + list);
    calls.push_back("test.delete" + list);
    if (locked)
        calls.push_back("setESWLockUpdate(false)");
    return calls;
}

// An empty list causes no call at all, not even the cancelled edit. A stranger is still announced
// and passed to the hook, but the list stays as it was. How often a pointer is given does not
// matter: from "abacada", giving "aa" removes all four entries of a and leaves "bcd".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterCollectionDeletion,
    testing::Values(
        DeletionCase{"empty list", "abc", "", {}, "abc"},
        DeletionCase{"one parameter", "abc", "b", told("[b]", false), "ac"},
        DeletionCase{"whole list in order", "abcde", "abcde", told("[a,b,c,d,e]", true), ""},
        DeletionCase{"whole list in another order", "abc", "cab", told("[c,a,b]", true), ""},
        DeletionCase{"subset out of order", "abcde", "dab", told("[d,a,b]", true), "ce"},
        DeletionCase{"pointers not listed", "abc", "xby", told("[x,b,y]", true), "ac"},
        DeletionCase{"only a stranger", "abc", "x", told("[x]", false), "abc"},
        DeletionCase{"a pointer given twice", "abacada", "aa", told("[a,a]", true), "bcd"},
        DeletionCase{"given more often than listed", "abab", "bbb", told("[b,b,b]", true), "aa"},
        DeletionCase{"listed twice, given once", "abcab", "b", told("[b]", false), "aca"}));

TEST_F(ParameterCollection, DeletingItsOwnListEmptiesItAfterTellingTheWholeList) {
    fill("abc");
    collection.addReactor(&first);

    // The argument is the very list that the call empties. Reactors and hook must still be shown
    // all three entries, so the pointers may only go after the hook has run.
    collection.deleteParameters(collection.getParameters());

    EXPECT_EQ(log, (Calls{"cancelCurrentEdit()", "setESWLockUpdate(true)",
                          "first:parametersToBeDeleted([a,b,c])", "test.delete([a,b,c])",
                          "setESWLockUpdate(false)"}));
    EXPECT_TRUE(collection.getParameters().isEmpty());
}

// What was given when the call began is what is deleted, even when a reactor
// adds to the very list that was passed.
TEST_F(ParameterCollection, AParameterAddedWhileTheOwnListIsDeletedStaysListed) {
    fill("ab");
    collection.addReactor(&first);
    // The addition happens between the notification and the hook, so its own notification lands
    // there in the log. The hook is still given a and b only, and c survives.
    first.onceWhenToldOfDeletion = [&] { collection.addParameter(letter('c')); };

    collection.deleteParameters(collection.getParameters());

    EXPECT_EQ(log, (Calls{"cancelCurrentEdit()", "setESWLockUpdate(true)",
                          "first:parametersToBeDeleted([a,b])", "first:parameterAdded(c)",
                          "test.delete([a,b])", "setESWLockUpdate(false)"}));
    EXPECT_EQ(letters(collection.getParameters()), "c");
}

// The lock is decided once: a list that shrinks during the deletion (here by a
// nested deletion from a reactor) must not leave the palette locked.
TEST_F(ParameterCollection, UpdateLockIsReleasedWhenTheListShrinksMeanwhile) {
    fill("ab");
    collection.addReactor(&first);
    // The nested call is given one entry, so it does not lock. It deletes a, and the outer call
    // then hands only b to its hook, so that a is not deleted twice. The outer call had locked for
    // two entries and must unlock although one is left.
    first.onceWhenToldOfDeletion = [&] { collection.deleteParameters(letter.list("a")); };

    collection.deleteParameters(collection.getParameters());

    EXPECT_EQ(log, (Calls{"cancelCurrentEdit()", "setESWLockUpdate(true)",
                          "first:parametersToBeDeleted([a,b])", "cancelCurrentEdit()",
                          "first:parametersToBeDeleted([a])", "test.delete([a])",
                          "test.delete([b])", "setESWLockUpdate(false)"}));
    EXPECT_TRUE(collection.getParameters().isEmpty());
}

TEST_F(ParameterCollection, PointersAreDroppedWhateverTheHookAnswers) {
    fill("abc");
    // The hook's failure does not keep the pointers listed.
    collection.deleteAnswer = Zrk::statusNotApplicable;

    collection.deleteParameters(letter.list("ca"));

    EXPECT_EQ(letters(collection.getParameters()), "b");
}

// The hook destroys the objects; dropping the pointers afterwards must not touch them.
TEST_F(ParameterCollection, HookMayDestroyTheParameters) {
    ZrTest::OwningCollection owning(L"test", &log);
    owning.addReactor(&first);
    std::vector<ZrParameter*> made;
    for (const wchar_t* name : {L"p0", L"p1", L"p2", L"p3", L"p4"})
        made.push_back(owning.add(name));
    // Given against the list order, p3 before p1; the survivors p0, p2 and p4 must keep their
    // places.
    ZrArray<ZrParameter*> some;
    some.append(made[3]);
    some.append(made[1]);

    owning.deleteParameters(some);
    // From here on made[1] and made[3] point to destroyed objects, so only the other three are
    // compared.
    ASSERT_EQ(owning.getParameters().length(), 3);
    EXPECT_EQ(owning.getParameters()[0], made[0]);
    EXPECT_EQ(owning.getParameters()[1], made[2]);
    EXPECT_EQ(owning.getParameters()[2], made[4]);

    // Here the list passed is the collection's own and its objects die in the hook, so nothing may
    // read a parameter through it afterwards.
    owning.deleteParameters(owning.getParameters());
    EXPECT_TRUE(owning.getParameters().isEmpty());
    EXPECT_EQ(log.back(), "setESWLockUpdate(false)");
    // The names could be logged because reactors are told before the hook destroys the objects.
    EXPECT_NE(std::find(log.begin(), log.end(), "first:parametersToBeDeleted([p0,p2,p4])"),
              log.end());
}

// The removal in its plainest form: every entry of a given pointer goes.
std::string withoutGiven(std::string listed, const std::string& given) {
    // Repeats in the given string change nothing: "abab" without "bbb" is "aa".
    std::erase_if(listed, [&](char entry) { return given.find(entry) != std::string::npos; });
    return listed;
}

TEST_F(ParameterCollection, RemovalMatchesThePlainFormForAnyMix) {
    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937 random(20260522);
    auto someLetters = [&](int most, const std::string& alphabet) {
        // The length may be 0, so empty lists and empty deletions are among the rounds. The blanks
        // are placeholders that the loop overwrites.
        std::string out(std::uniform_int_distribution<int>(0, most)(random), ' ');
        for (char& c : out)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                    alphabet.size() - 1)(random)];
        return out;
    };
    for (int round = 0; round < 400; ++round) {
        // Each round has a new collection but shares the lettered parameters, which works because
        // this collection's hook does not destroy them.
        ListingCollection fresh(L"test", &log);
        const std::string listed = someLetters(12, "abcdef");
        // x and y are never listed, so some rounds also give strangers. Up to eight picks from
        // eight letters make repeats likely.
        const std::string given = someLetters(8, "abcdefxy");
        for (ZrParameter* parameter : letter.list(listed))
            fresh.addParameter(parameter);

        fresh.deleteParameters(letter.list(given));

        ASSERT_EQ(letters(fresh.getParameters()), withoutGiven(listed, given))
            << "listed " << listed << ", given " << given;
    }
}

// A collection with columns of its own, or a refusal.
class ColumnCollection : public ListingCollection {
public:
    using ListingCollection::ListingCollection;
    Zrk::ErrorStatus propertiesAnswer = Zrk::statusOk;

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override {
        // A refusal adds no column, so the caller's array shows whether anything else was added
        // after it.
        if (propertiesAnswer == Zrk::statusOk)
            properties.append(ZrColumnHeaderProperty{L"own", L"own"});
        return propertiesAnswer;
    }
};

std::string columns(const ZrArray<ZrColumnHeaderProperty>& properties) {
    std::string out;
    for (const ZrColumnHeaderProperty& property : properties)
        out += property.mName.toUtf8() + ";";
    return out;
}

// The array starts with one column, which shows whether a call appends to the caller's columns or
// replaces them.
ZrArray<ZrColumnHeaderProperty> callerColumns() {
    ZrArray<ZrColumnHeaderProperty> properties;
    properties.append(ZrColumnHeaderProperty{L"caller", L"caller"});
    return properties;
}

// Unlike the reactor list, this one ignores a repeat, yet still answers statusOk: x, y, x, z
// leaves x, y, z. One removal is therefore enough, and a second is refused.
TEST_F(ParameterCollection, PropertyEnablerListHoldsEachOnce) {
    ZrTest::ColumnEnabler x{L"x"};
    ZrTest::ColumnEnabler y{L"y"};
    ZrTest::ColumnEnabler z{L"z"};
    EXPECT_EQ(collection.addPropertyEnabler(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(collection.removePropertyEnabler(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(collection.removePropertyEnabler(&x), Zrk::statusInvalidInput);

    for (ZrParameterPropertyEnabler* enabler : {&x, &y, &x, &z})
        EXPECT_EQ(collection.addPropertyEnabler(enabler), Zrk::statusOk);
    ASSERT_EQ(collection.propertyEnablers().length(), 3);
    EXPECT_EQ(collection.removePropertyEnabler(&y), Zrk::statusOk);
    EXPECT_EQ(collection.removePropertyEnabler(&y), Zrk::statusInvalidInput);

    ASSERT_EQ(collection.propertyEnablers().length(), 2);
    EXPECT_EQ(collection.propertyEnablers()[0], &x);
    EXPECT_EQ(collection.propertyEnablers()[1], &z);
}

TEST_F(ParameterCollection, SupportedPropertiesComeFromTheHookThenTheEnablers) {
    ZrTest::ColumnEnabler x{L"x"};
    ZrTest::ColumnEnabler y{L"y"};
    ColumnCollection withColumns(L"test", &log);
    // y goes before x so that the expected order can only come from the order of adding, not from
    // the names.
    for (ZrParameterPropertyEnabler* enabler : {&y, &x}) {
        collection.addPropertyEnabler(enabler);
        withColumns.addPropertyEnabler(enabler);
    }
    ZrArray<ZrColumnHeaderProperty> properties = callerColumns();

    // When the collection itself gives no columns, those of the enablers are left out too and the
    // caller's array stays unchanged. The same holds for the refusal below.
    EXPECT_EQ(collection.getSupportedProperties(properties), Zrk::statusNotImplemented);
    EXPECT_EQ(columns(properties), "caller;");

    EXPECT_EQ(withColumns.getSupportedProperties(properties), Zrk::statusOk);
    EXPECT_EQ(columns(properties), "caller;own;y;x;");

    properties = callerColumns();
    withColumns.propertiesAnswer = Zrk::statusNotSupported;
    EXPECT_EQ(withColumns.getSupportedProperties(properties), Zrk::statusNotSupported);
    EXPECT_EQ(columns(properties), "caller;");
}

// Stands outside the fixture, which would install its recording palette. Two entries would
// normally lock the palette; with no host the deletion must still run through. The check alone
// removes nothing from the candidates.
TEST(ParameterCollectionWithoutPalette, DeletesAndChecksForDeletion) {
    ScopedPaletteHost noHost;
    Calls log;
    ListingCollection collection(L"test", &log);
    Letters letter;
    for (ZrParameter* parameter : letter.list("abc"))
        collection.addParameter(parameter);
    ZrArray<ZrParameter*> candidates = letter.list("ab");

    EXPECT_EQ(collection.checkParametersForDeletion(candidates), Zrk::statusOk);
    EXPECT_EQ(letters(candidates), "ab");
    collection.deleteParameters(candidates);

    EXPECT_EQ(log, (Calls{"test.check([a,b])", "test.delete([a,b])"}));
    EXPECT_EQ(letters(collection.getParameters()), "c");
}

} // namespace

namespace {

// Runs its action when told of a coming deletion.
class ActingReactor : public ZrParameterCollectionReactor {
public:
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override {
        // The action is emptied first because the shrinking case deletes from inside it, which
        // tells this reactor again. Otherwise it would start over within itself.
        if (auto once = std::exchange(action, nullptr))
            once();
    }
    std::function<void()> action; // run once, at the first deletion told
};

struct LargeDeletionCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // What a reactor does to the list before the hook runs.
    std::function<void(ListingCollection&, std::vector<ZrParameter*>& extra)> meanwhile;
};

class LargeDeletion : public testing::TestWithParam<LargeDeletionCase> {};

// Long lists, given in random order: each entry of a given pointer goes, however
// often listed, and the others keep their order, also when the list changed
// before the hook.
TEST_P(LargeDeletion, DropsExactlyTheGivenEntries) {
    constexpr int kCount = 60000;
    std::vector<std::unique_ptr<ZrTest::AcceptingParameter>> pool;
    // The first 60000 are listed, the next one is the stranger, and the last 99 are spares that a
    // case may add during the deletion.
    for (int i = 0; i < kCount + 100; ++i)
        pool.push_back(std::make_unique<ZrTest::AcceptingParameter>());
    ListingCollection collection(L"test");
    for (int i = 0; i < kCount; ++i)
        collection.addParameter(pool[static_cast<std::size_t>(i)].get());
    // Every seventh is appended again behind the others, 8572 more entries. Number 0 is given and
    // must go from both places; number 21 is not given and must stay in both.
    for (int i = 0; i < kCount; i += 7) // listed twice
        collection.addParameter(pool[static_cast<std::size_t>(i)].get());
    std::vector<ZrParameter*> doomed;
    // Three of every four are given, 45000 in all. Numbers 1, 5, 9 and so on stay.
    for (int i = 0; i < kCount; ++i)
        if (i % 4 != 1)
            doomed.push_back(pool[static_cast<std::size_t>(i)].get());
    doomed.push_back(pool[kCount].get()); // not listed
    doomed.push_back(doomed.front());     // given twice
    // Null can be given but is never listed, since addParameter refuses it.
    doomed.push_back(nullptr);
    std::shuffle(doomed.begin(), doomed.end(), std::mt19937(11));
    ZrArray<ZrParameter*> given;
    for (ZrParameter* parameter : doomed)
        given.append(parameter);
    std::vector<ZrParameter*> extra;
    for (int i = kCount + 1; i < kCount + 100; ++i)
        extra.push_back(pool[static_cast<std::size_t>(i)].get());
    // Sorted for the binary search below. The array to be passed was filled beforehand and keeps
    // its random order.
    std::sort(doomed.begin(), doomed.end());
    std::vector<ZrParameter*> expected; // the plain form, of the list the hook meets
    ActingReactor reactor;
    // Changes the list first and works out the expected result afterwards, from the list as it
    // then stands. Taken earlier, it would miss added entries and keep removed ones.
    reactor.action = [&] {
        GetParam().meanwhile(collection, extra);
        for (ZrParameter* entry : collection.getParameters())
            if (!std::binary_search(doomed.begin(), doomed.end(), entry))
                expected.push_back(entry);
    };
    collection.addReactor(&reactor);

    collection.deleteParameters(given);

    const ZrArray<ZrParameter*>& left = collection.getParameters();
    EXPECT_EQ(std::vector<ZrParameter*>(left.begin(), left.end()), expected);
    // The reactor is destroyed before the collection, so it is taken off the list first.
    collection.removeReactor(&reactor);
}

INSTANTIATE_TEST_SUITE_P(
    Collection, LargeDeletion,
    testing::Values(
        LargeDeletionCase{"ListUnchanged", [](ListingCollection&, std::vector<ZrParameter*>&) {}},
        LargeDeletionCase{"ListGrewMeanwhile",
                          [](ListingCollection& collection, std::vector<ZrParameter*>& extra) {
                              // None of the 99 spares is among the given, so all of them must
                              // remain at the end of the list.
                              for (ZrParameter* parameter : extra)
                                  collection.addParameter(parameter);
                          }},
        LargeDeletionCase{"ListShrankMeanwhile",
                          [](ListingCollection& collection, std::vector<ZrParameter*>&) {
                              ZrArray<ZrParameter*> some;
                              // The first 60000 places match the pool numbers, so this picks 1, 5,
                              // 9 up to 197, which the outer call was not given. Seven of them,
                              // such as 21, are listed twice, so 57 entries go. They are collected
                              // before the deletion because it shifts the places.
                              for (int i = 0; i < 50; ++i)
                                  some.append(collection.getParameters()[4 * i + 1]);
                              collection.deleteParameters(some);
                          }}),
    [](const testing::TestParamInfo<LargeDeletionCase>& info) { return info.param.name; });

} // namespace
