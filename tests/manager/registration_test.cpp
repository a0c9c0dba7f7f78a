// Registering and unregistering collections: palette fill, observers, notifications.
#include "ManagerTestKit.h"

#include <zrparameter/manager/ZrParameterObservers.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/RecordingManagerReactor.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ZrManagerTest;

namespace {

// Nothing is registered at the start. Tests that want the manager's notifications in the log add
// `reactor` themselves; the others see palette calls alone.
class RegistrationTest : public ManagerTest {
protected:
    // The collection observer the manager attached to `collection` (its first reactor).
    static ZrParameterCollectionObserver* observerOf(const ZrParameterCollection& collection) {
        // Index 0 is right only if no other reactor joined the collection before registration. The
        // list must not be empty, and a reactor of another type gives null.
        return dynamic_cast<ZrParameterCollectionObserver*>(collection.reactors()[0]);
    }

    ZrTest::RecordingManagerReactor reactor{"m", log};
};

// The image list is set before the lock, and both rows are added while the lock is on. The
// manager's reactors hear collectionRegistered after the lock is released, so they find the
// palette already filled.
TEST_F(RegistrationTest, FillsThePaletteUnderTheFilterLockBetweenTheNotifications) {
    ZrParameter* a1 = a.add(L"a1");
    ZrParameter* a2 = a.add(L"a2");
    manager().addReactor(&reactor);

    EXPECT_EQ(manager().registerCollection(&a, images), Zrk::statusOk);

    EXPECT_THAT(log, ElementsAre("m.collectionToBeRegistered(A)",
                                 "SetImageListAndIndexPair(image7,A)", "setFilterLock(true)",
                                 "addParameterDataInUI(a1,0)", "addParameterDataInUI(a2,0)",
                                 "setFilterLock(false)", "m.collectionRegistered(A)"));
    ASSERT_EQ(a.reactors().length(), 1);
    ZrParameterCollectionObserver* observer = observerOf(a);
    ASSERT_NE(observer, nullptr);
    // One parameter observer, owned by the collection observer's side, serves both parameters, so
    // the same pointer is looked up in both reactor lists.
    EXPECT_EQ(countOf(a1->reactors(), observer->parameterObserver()), 1);
    EXPECT_EQ(countOf(a2->reactors(), observer->parameterObserver()), 1);
    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&a));
}

// A repeated registration is accepted and refills the palette. The collection list and the
// collection's reactor list take duplicates, while the parameter observer is added just where it
// is missing.
TEST_F(RegistrationTest, TwiceListsAndAttachesTheCollectionTwiceButEachParameterOnce) {
    ZrParameter* a1 = a.add(L"a1");
    manager().addReactor(&reactor);
    manager().registerCollection(&a, images);
    log.clear();

    EXPECT_EQ(manager().registerCollection(&a, images), Zrk::statusOk);

    EXPECT_THAT(log,
                ElementsAre("m.collectionToBeRegistered(A)", "SetImageListAndIndexPair(image7,A)",
                            "setFilterLock(true)", "addParameterDataInUI(a1,0)",
                            "setFilterLock(false)", "m.collectionRegistered(A)"));
    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&a, &a));
    ZrParameterCollectionObserver* observer = observerOf(a);
    // Both registrations attach the same observer object, which is why one pointer is counted
    // twice.
    EXPECT_EQ(countOf(a.reactors(), observer), 2);
    EXPECT_EQ(countOf(a1->reactors(), observer->parameterObserver()), 1);

    // Each later addition reaches a visible palette once per registration.
    log.clear();
    // The observer is listed twice, so it runs twice for one addition and a2 gets two row calls.
    // Their second argument is 1, against 0 when registration fills the palette. The second run
    // finds the parameter observer in place and does not add another.
    ZrParameter* a2 = a.add(L"a2");
    EXPECT_THAT(log, ElementsAre("IsVisible()", "addParameterDataInUI(a2,1)", "IsVisible()",
                                 "addParameterDataInUI(a2,1)"));
    EXPECT_EQ(countOf(a2->reactors(), observer->parameterObserver()), 1);
}

TEST_F(RegistrationTest, AnEmptyCollectionStillSetsTheImageListAndTheFilterLock) {
    manager().registerCollection(&a, images);
    EXPECT_THAT(log, ElementsAre("SetImageListAndIndexPair(image7,A)", "setFilterLock(true)",
                                 "setFilterLock(false)"));
}

// Attaching observers does not depend on a host, so the log stays empty while a1 still gets its
// parameter observer.
TEST_F(RegistrationTest, WithoutAPaletteHostTheParametersStillGetTheObserver) {
    ZrTest::ScopedPaletteHost noPalette;
    ZrParameter* a1 = a.add(L"a1");

    EXPECT_EQ(manager().registerCollection(&a, images), Zrk::statusOk);

    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(countOf(a1->reactors(), observerOf(a)->parameterObserver()), 1);
}

// The null check comes before collectionToBeRegistered and its counterparts, so the reactor hears
// nothing and the list stays empty.
TEST_F(RegistrationTest, NullCollectionsAreRefusedBeforeAnythingHappens) {
    manager().addReactor(&reactor);
    EXPECT_EQ(manager().registerCollection(nullptr, images), Zrk::statusNullArgument);
    EXPECT_EQ(manager().unRegisterCollection(nullptr), Zrk::statusNullArgument);
    EXPECT_EQ(manager().setActiveCollection(nullptr), Zrk::statusNullArgument);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(items(manager().getCollections()), IsEmpty());
}

// With the list at [a, b, a], unregistering `a` takes out the first entry and leaves [b, a]. One
// of the two attachments of the observer goes as well, yet the palette is told to drop both rows
// at once.
TEST_F(RegistrationTest, UnregisteringRemovesOneEntryAndClearsThePalette) {
    ZrParameter* a1 = a.add(L"a1");
    a.add(L"a2");
    manager().registerCollection(&a, images);
    manager().registerCollection(&b, images);
    manager().registerCollection(&a, images);
    ZrParameterCollectionObserver* observer = observerOf(a);
    manager().addReactor(&reactor);
    log.clear();

    EXPECT_EQ(manager().unRegisterCollection(&a), Zrk::statusOk);

    EXPECT_THAT(log,
                ElementsAre("m.collectionToBeUnregistered(A)", "deleteParameterDataInUI([a1,a2])",
                            "m.collectionUnregistered(A)"));
    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&b, &a));
    EXPECT_EQ(countOf(a.reactors(), observer), 1);
    // The parameter observer stays with the parameters.
    EXPECT_EQ(countOf(a1->reactors(), observer->parameterObserver()), 1);
}

// Not being listed changes the returned status but does not stop the work: the notifications go
// out, the row is dropped, the observer is detached and the active collection is cleared. Only the
// list of registered collections stays as it was.
TEST_F(RegistrationTest, AnUnlistedCollectionStillGoesThroughEveryStep) {
    manager().registerCollection(&a, images);
    ZrParameterCollectionObserver* observer = observerOf(a);
    b.add(L"b1");
    b.addReactor(observer); // carries the observer without being registered
    // Makes `b` active so that the test can see unregistration reset the active collection even
    // for an unlisted one.
    manager().setActiveCollection(&b);
    manager().addReactor(&reactor);
    log.clear();

    EXPECT_EQ(manager().unRegisterCollection(&b), Zrk::statusInvalidInput);

    EXPECT_THAT(log, ElementsAre("m.collectionToBeUnregistered(B)", "deleteParameterDataInUI([b1])",
                                 "m.collectionUnregistered(B)"));
    EXPECT_EQ(countOf(b.reactors(), observer), 0);
    EXPECT_EQ(manager().getActiveCollection(), nullptr);
    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&a));
}

// No registration has attached an observer yet, so unregistering must cope with having none and
// leave reactors it did not add alone.
TEST_F(RegistrationTest, UnregisteringBeforeAnyRegistrationHasNoObserverToRemove) {
    ZrParameterCollectionReactor foreign;
    a.addReactor(&foreign);

    EXPECT_EQ(manager().unRegisterCollection(&a), Zrk::statusInvalidInput);

    EXPECT_THAT(items(a.reactors()), ElementsAre(&foreign));
    // `foreign` is a local and `a` outlives it, so it has to leave the list before the test ends.
    a.removeReactor(&foreign);
}

// The active collection becomes null without a notification of its own. A collection without
// parameters still produces a palette call, with an empty list.
TEST_F(RegistrationTest, UnregisteringTheActiveCollectionLeavesNoneAndSendsNoSwitch) {
    manager().registerCollection(&a, images);
    manager().setActiveCollection(&a);
    manager().addReactor(&reactor);
    log.clear();

    manager().unRegisterCollection(&a);

    EXPECT_EQ(manager().getActiveCollection(), nullptr);
    EXPECT_THAT(log, ElementsAre("m.collectionToBeUnregistered(A)", "deleteParameterDataInUI([])",
                                 "m.collectionUnregistered(A)"));
    ZrParameter* parameter = nullptr;
    EXPECT_EQ(manager().createParameter(parameter), Zrk::statusNoActiveCollection);
    // `parameter` is still null here, and the answer is statusNoActiveCollection, so the missing
    // active collection decides the result before the null argument does.
    EXPECT_EQ(manager().addParameter(parameter), Zrk::statusNoActiveCollection);
    EXPECT_EQ(parameter, nullptr);
}

} // namespace

// The manager goes with collections still registered: the palette drops their
// rows as at unregistration, so a later deletion leaves no row of a freed parameter.
TEST_F(RegistrationTest, DestroyingTheManagerClearsThePaletteOfEachRegisteredCollection) {
    a.add(L"a1");
    b.add(L"b1");
    b.add(L"b2");
    manager().registerCollection(&a, images);
    manager().registerCollection(&b, images);
    log.clear();

    // Destruction sends one deletion call per registered collection, in registration order.
    ZrParameterManager::destroy();

    EXPECT_THAT(log,
                ElementsAre("deleteParameterDataInUI([a1])", "deleteParameterDataInUI([b1,b2])"));
    // The collections outlive the manager, so an observer left in their lists would be called
    // after its owner had gone.
    EXPECT_THAT(items(a.reactors()), IsEmpty());
    EXPECT_THAT(items(b.reactors()), IsEmpty());
}

// A one-shot reactor that leaves the collection when it hears of the first
// addition, listed ahead of the manager's observer.
class OneShotReactor : public ZrParameterCollectionReactor {
public:
    explicit OneShotReactor(ZrParameterCollection& collection) : mCollection(collection) {}
    // Removes itself while the collection is still telling its reactors, which moves the later
    // entries forward by one. A plain index loop would then step over the reactor that follows.
    void parameterAdded(ZrParameter*) override { mCollection.removeReactor(this); }

private:
    ZrParameterCollection& mCollection;
};

TEST_F(RegistrationTest, AReactorLeavingDuringAnAdditionDoesNotHideItFromThePalette) {
    OneShotReactor oneShot(a);
    // Added before registration, so it sits at index 0 and the manager's observer at index 1. That
    // is why observerOf, which reads index 0, is not used here.
    a.addReactor(&oneShot);
    manager().registerCollection(&a, images);
    auto* observer = dynamic_cast<ZrParameterCollectionObserver*>(a.reactors()[1]);
    ASSERT_NE(observer, nullptr);
    log.clear();

    ZrParameter* a1 = a.add(L"a1");

    // The observer slides from index 1 to 0 during the notification and is still told exactly
    // once.
    EXPECT_THAT(log, ElementsAre("IsVisible()", "addParameterDataInUI(a1,1)"));
    EXPECT_EQ(countOf(a1->reactors(), observer->parameterObserver()), 1);
    EXPECT_THAT(items(a.reactors()), ElementsAre(observer));
}

// Registers its collection when it hears of an addition.
class RegisteringReactor : public ZrParameterCollectionReactor {
public:
    RegisteringReactor(ZrParameterCollection& collection, CImageList& images)
        : mCollection(collection), mImages(images) {}
    void parameterAdded(ZrParameter*) override {
        // Runs inside the addition, when the new parameter is already listed. The registration
        // therefore adds its row, and it also appends an observer to the reactor list that is
        // being walked.
        ZrParameterManager::getInstance().registerCollection(&mCollection, mImages);
    }

private:
    ZrParameterCollection& mCollection;
    CImageList& mImages;
};

// A registration made while an addition is told fills the palette with the new
// parameter too; when a reactor then throws and the addition is taken back, the
// row and the parameter observer go with it, unless another registered
// collection lists the parameter.
class AdditionTakenBack : public RegistrationTest {
protected:
    // Adds `added` to `a`, lets the nested registration of `a` complete its palette fill, then
    // throws. On return, `observer` and `rowDropped` hold what the calling test checks.
    void addWhileARegistrationOfAThrows(ZrParameter* added) {
        RegisteringReactor registering(a, images);
        a.addReactor(&registering);
        manager().addReactor(&reactor);
        // This event follows the palette fill, so at the throw the row and the parameter observer
        // are already there and have to be undone.
        reactor.onEvent = [](const std::string& line) {
            if (line == "m.collectionRegistered(A)")
                throw std::runtime_error("refused");
        };
        log.clear();

        EXPECT_THROW(a.addParameter(added), std::runtime_error);

        reactor.onEvent = nullptr;
        // `registering` is a local, so it must leave the list before this function returns. Its
        // removal also moves the manager's observer to index 0, where the next lines read it.
        a.removeReactor(&registering);
        EXPECT_FALSE(a.getParameters().contains(added));
        observer = dynamic_cast<ZrParameterCollectionObserver*>(a.reactors()[0]);
        // The search matches the whole line, including the name, so both tests have to call their
        // parameter "p".
        rowDropped = std::find(log.begin(), log.end(), "deleteParameterDataInUI([p])") != log.end();
    }

    ZrParameterCollectionObserver* observer = nullptr;
    bool rowDropped = false;
};

TEST_F(AdditionTakenBack, TakesBackTheRowOfAParameterNoRegisteredCollectionLists) {
    // The test owns this parameter. As the addition is taken back, `a` no longer lists it when it
    // goes out of scope.
    ZrTest::AcceptingParameter added;
    added.setName(L"p");

    addWhileARegistrationOfAThrows(&added);

    // Only the addition is undone: the registration made during it stays in force.
    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&a));
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(countOf(added.reactors(), observer->parameterObserver()), 0);
    EXPECT_TRUE(rowDropped);
}

TEST_F(AdditionTakenBack, KeepsTheRowOfAParameterAnotherRegisteredCollectionLists) {
    ZrParameter* added = b.add(L"p");
    // `b` is registered first, so "p" already has a row and the parameter observer before `a`
    // comes into play. Taking back the addition to `a` must not cost it either of them.
    manager().registerCollection(&b, images);

    addWhileARegistrationOfAThrows(added);

    EXPECT_THAT(items(manager().getCollections()), ElementsAre(&b, &a));
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(countOf(added->reactors(), observer->parameterObserver()), 1);
    EXPECT_FALSE(rowDropped);
}

// Throws when it hears of an addition.
class RefusingReactor : public ZrParameterCollectionReactor {
public:
    void parameterAdded(ZrParameter*) override { throw std::runtime_error("refused"); }
};

// The manager's observer heard of the addition before a later reactor threw: the
// parameter keeps its row and observer when another registered collection lists it.
TEST_F(RegistrationTest, AnAdditionTakenBackAfterTheObserverHeardKeepsAParameterListedElsewhere) {
    ZrParameter* shared = b.add(L"p");
    manager().registerCollection(&b, images);
    manager().registerCollection(&a, images);
    RefusingReactor refusing;
    // Added after registration, so the manager's observer hears of the addition first and this
    // reactor throws second.
    a.addReactor(&refusing);
    log.clear();

    EXPECT_THROW(a.addParameter(shared), std::runtime_error);

    EXPECT_FALSE(a.getParameters().contains(shared));
    // A count of 1 covers both mistakes: 0 would mean the rollback took away the observer that `b`
    // still needs, and 2 that the second addition attached it again.
    EXPECT_EQ(countOf(shared->reactors(), observerOf(a)->parameterObserver()), 1);
    EXPECT_EQ(std::find(log.begin(), log.end(), "deleteParameterDataInUI([p])"), log.end());
    a.removeReactor(&refusing);
}
