// The manager and the collections when the palette or plug-in code throws.
#include "manager/ManagerTestKit.h"

#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/TestGroupCollection.h>

#include <zrparameter/manager/ZrParameterObservers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using ::testing::Contains;
using ZrManagerTest::countOf;
using TestCollection = ZrTest::OwningCollection;

namespace {

// A recording palette host that throws once from the call named in `throwIn`,
// before it records anything.
class ThrowingPalette : public ZrTest::RecordingPaletteHost {
public:
    using RecordingPaletteHost::RecordingPaletteHost;

    void initialize(ZrParameterManager* manager) override {
        maybeThrow("initialize");
        RecordingPaletteHost::initialize(manager);
    }
    Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) override {
        maybeThrow("addParameterDataInUI");
        return RecordingPaletteHost::addParameterDataInUI(parameter, mode);
    }
    void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) override {
        // Read ahead of the possible throw, so the value is kept even when this call fails; the
        // destruction test relies on that.
        managerSeenAtRemoval = ZrParameterManager::mpParamManager;
        maybeThrow("deleteParameterDataInUI");
        RecordingPaletteHost::deleteParameterDataInUI(parameters);
    }
    void activeCollectionChanged(ZrParameterCollection* collection) override {
        maybeThrow("activeCollectionChanged");
        RecordingPaletteHost::activeCollectionChanged(collection);
    }
    void repopulateGroupDataInUI(ZrParameterGroupCollection* groups) override {
        maybeThrow("repopulateGroupDataInUI");
        RecordingPaletteHost::repopulateGroupDataInUI(groups);
    }

    std::string throwIn;
    const ZrParameterManager* managerSeenAtRemoval = nullptr;

private:
    // Each override passes its own name and forwards to the recorder only if this returns, so a
    // failed call leaves no line in the log.
    void maybeThrow(const std::string& call) {
        if (throwIn != call)
            return;
        // Disarmed before the throw, so the manager's undo steps can call the same palette method
        // again and succeed. With "repopulateGroupDataInUI" armed, the first call throws and the
        // one that puts the old groups back goes through.
        throwIn.clear();
        throw std::runtime_error(call + " failed");
    }
};

// Frees what it is given, then throws.
class FreeThenThrowCollection : public TestCollection {
public:
    using TestCollection::TestCollection;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override {
        TestCollection::deleteParametersInternal(parameters);
        // The pointers in the list are dangling by now, so whoever catches this may compare them
        // as addresses but must not dereference them.
        throw std::runtime_error("hook failed");
    }
};

class ThrowingCollectionReactor : public ZrParameterCollectionReactor {
public:
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override {
        throw std::runtime_error("reactor failed");
    }
};

// Counts by dynamic type, so reactors of other kinds are ignored. Each match adds 1: a parameter
// observed twice would give 2, and 0 means the observer was detached.
int parameterObservers(const ZrParameter& parameter) {
    int count = 0;
    for (ZrParameterReactor* reactor : parameter.reactors())
        count += dynamic_cast<ZrParameterObserver*>(reactor) != nullptr;
    return count;
}

class ManagerExceptions : public ::testing::Test {
protected:
    ManagerExceptions() : mScoped(palette) {}
    // The body runs before the members are destroyed, so the manager still finds the palette, the
    // collections and the log alive. A test that has already destroyed the manager makes this a
    // second, harmless call.
    ~ManagerExceptions() override { ZrParameterManager::destroy(); }

    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }

    // Declared before the palette and the collections, which write to it, and therefore destroyed
    // after them. Sharing one log makes the order of calls across these objects visible.
    std::vector<std::string> log;
    ThrowingPalette palette{log};
    TestCollection a{L"A", &log};
    TestCollection b{L"B", &log};
    CImageList images{7};

private:
    // Declared after the palette, so the host is uninstalled before the palette itself is
    // destroyed.
    ZrTest::ScopedPaletteHost mScoped;
};

// Keeps the given order and takes no ownership. Elements of a braced list are evaluated left to
// right, so listOf({a.add(L"x"), a.add(L"y")}) also adds x before y.
ZrArray<ZrParameter*> listOf(std::initializer_list<ZrParameter*> parameters) {
    ZrArray<ZrParameter*> list;
    for (ZrParameter* parameter : parameters)
        list.append(parameter);
    return list;
}

} // namespace

TEST_F(ManagerExceptions, AHookThatFreesAndThrowsLeavesNoFreedParameterListed) {
    FreeThenThrowCollection c(L"C", &log);
    ZrParameter* kept = c.add(L"kept");
    const ZrArray<ZrParameter*> doomed = listOf({c.add(L"x"), c.add(L"y")});

    // Three parameters are listed and two are doomed. The hook frees x and y and then throws, and
    // the collection must still drop both before the exception reaches the caller, leaving only
    // "kept".
    EXPECT_THROW(c.deleteParameters(doomed), std::runtime_error);

    ASSERT_EQ(c.getParameters().length(), 1);
    EXPECT_EQ(c.getParameters()[0], kept);
    // The unlock has to come last even on the failing path; otherwise the palette would stay
    // locked against updates.
    EXPECT_EQ(log.back(), "setESWLockUpdate(false)");
}

TEST_F(ManagerExceptions, AReactorThatThrowsBeforeTheDeletionReleasesTheUpdateLock) {
    ThrowingCollectionReactor reactor;
    a.addReactor(&reactor);
    const ZrArray<ZrParameter*> doomed = listOf({a.add(L"x"), a.add(L"y")});

    EXPECT_THROW(a.deleteParameters(doomed), std::runtime_error);

    // The reactor fails before the deletion hook has run, so nothing was freed and both parameters
    // must stay listed, the opposite of a failure inside the hook.
    EXPECT_EQ(a.getParameters().length(), 2);
    EXPECT_EQ(log.back(), "setESWLockUpdate(false)");
}

// Another collection's deletion while this one's reactors are told says nothing
// about this collection's list.
TEST_F(ManagerExceptions, TheHookGetsWhatWasGivenUnlessItsOwnCollectionDeletedMeanwhile) {
    struct DeleteElsewhere : ZrParameterCollectionReactor {
        TestCollection* other = nullptr;
        ZrParameter* victim = nullptr;
        void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override {
            // The exchange empties victim before the nested deletion starts, so the reactor keeps
            // no pointer to the parameter that b is about to free.
            other->deleteParameters(listOf({std::exchange(victim, nullptr)}));
        }
    } reactor;
    ZrParameter* a1 = a.add(L"a1");
    // b2 belongs to b but is handed to a's deletion below. The hook of a is expected to receive it
    // all the same, so the list is not filtered by membership.
    ZrParameter* stranger = b.add(L"b2");
    reactor.other = &b;
    reactor.victim = b.add(L"b1");
    a.addReactor(&reactor);

    // a tells its reactor first, the reactor deletes b1 from b, and then a's own hook runs with
    // [a1,b2]. The nested deletion must not make a shorten its list.
    a.deleteParameters(listOf({a1, stranger}));

    EXPECT_THAT(log, Contains("B.delete([b1])"));
    EXPECT_THAT(log, Contains("A.delete([a1,b2])"));
}

TEST_F(ManagerExceptions, ARegistrationThatThePaletteCutsShortIsUndone) {
    ZrParameter* x = a.add(L"x");
    ZrParameter* y = a.add(L"y");
    manager();
    // The fault fires on the first addition, so the palette accepts neither x nor y.
    palette.throwIn = "addParameterDataInUI";

    EXPECT_THROW(manager().registerCollection(&a, images), std::runtime_error);

    EXPECT_EQ(countOf(manager().getCollections(), &a), 0);
    EXPECT_TRUE(a.reactors().isEmpty());
    // Neither parameter may keep an observer, no matter which of them the palette refused.
    EXPECT_EQ(parameterObservers(*x), 0);
    EXPECT_EQ(parameterObservers(*y), 0);
    EXPECT_THAT(log, Contains("setFilterLock(false)"));
    // The undo names x and y although no addition was recorded: it removes the whole list of the
    // collection and does not track how far the palette got.
    EXPECT_EQ(log.back(), "deleteParameterDataInUI([x,y])");
}

TEST_F(ManagerExceptions, AnAdditionThatThePaletteRefusesIsUndone) {
    manager().registerCollection(&a, images);
    palette.throwIn = "addParameterDataInUI";
    // make() does not list x, so the addition below is the only step to undo. x must survive the
    // failure, since its reactors are read afterwards.
    ZrParameter* x = a.make(L"x");

    EXPECT_THROW(a.addParameter(x), std::runtime_error);

    EXPECT_TRUE(a.getParameters().isEmpty());
    EXPECT_EQ(parameterObservers(*x), 0);
}

TEST_F(ManagerExceptions, ActiveCollectionAndGroupCollectionStayWhenThePaletteThrows) {
    ZrTest::TestGroupCollection groups;
    manager().registerCollection(&a, images);
    manager().registerCollection(&b, images);
    manager().setActiveCollection(&a);
    manager().registerParameterGroupCollection(&groups);

    // Each fault is armed just before the call it should hit, because a fault is used up by its
    // first throw.
    palette.throwIn = "activeCollectionChanged";
    EXPECT_THROW(manager().setActiveCollection(&b), std::runtime_error);
    palette.throwIn = "repopulateGroupDataInUI";
    // Null would clear the group collection. The palette throws while being given null, so the
    // manager keeps the old groups and shows them again, which ends with hideFilterTree(false).
    EXPECT_THROW(manager().registerParameterGroupCollection(nullptr), std::runtime_error);

    EXPECT_EQ(manager().getActiveCollection(), &a);
    EXPECT_EQ(manager().getActiveGroupCollection(), &groups);
    EXPECT_EQ(log.back(), "hideFilterTree(false)"); // the palette shows the groups again
}

TEST_F(ManagerExceptions, AManagerWhoseBridgeFailedGetsItOnTheNextUse) {
    palette.throwIn = "initialize";
    // The exception leaves getInstance() itself. The next call must set up the bridge again
    // instead of returning a manager that stays without one.
    EXPECT_THROW(ZrParameterManager::getInstance(), std::runtime_error);

    EXPECT_NE(ZrParameterManager::getInstance().GetESWFrame(), nullptr);
}

TEST_F(ManagerExceptions, DestroyingTheManagerLetsNoPaletteExceptionOutAndHidesIt) {
    manager().registerCollection(&a, images);
    palette.throwIn = "deleteParameterDataInUI";

    // Called without an exception check: anything that escaped from here would fail the test.
    ZrParameterManager::destroy();

    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    // The static pointer is already null when the palette is told to remove the data, so palette
    // code that looks for the manager does not find one that is being torn down.
    EXPECT_EQ(palette.managerSeenAtRemoval, nullptr);
}

TEST_F(ManagerExceptions, ACollectionDestroyedWhileRegisteredLeavesNothingDangling) {
    ZrTest::TestParameter x(L"x", L""); // outlives the collection, so the log can name it
    auto forgotten = std::make_unique<TestCollection>(L"F", &log);
    // Uses addParameter() on a stack object, so the collection lists x without owning it.
    forgotten->addParameter(&x);
    manager().registerCollection(forgotten.get(), images);
    manager().registerCollection(&a, images);
    manager().setActiveCollection(forgotten.get());

    // Destroying a collection without unregistering it must do the whole clean-up: remove its data
    // from the palette, clear the active collection and take it off the manager's list, leaving a
    // in place.
    forgotten.reset();

    EXPECT_EQ(log.back(), "deleteParameterDataInUI([x])");
    EXPECT_EQ(manager().getActiveCollection(), nullptr);
    ASSERT_EQ(manager().getCollections().length(), 1);
    EXPECT_EQ(manager().getCollections()[0], &a);
    ZrParameterManager::destroy(); // reads only what is still there
}
