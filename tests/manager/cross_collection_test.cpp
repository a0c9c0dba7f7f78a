// Deleting and listing parameters across the registered collections.
#include "ManagerTestKit.h"

#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/testing/RecordingErrorScopeDb.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ZrManagerTest;

namespace {

// Starts each test with A holding a1 and B holding b1 and b2, registered in that order. The
// expected logs below depend on this order. The shared log is cleared last, so setup leaves no
// lines in it.
class CrossCollectionTest : public ManagerTest {
protected:
    CrossCollectionTest() {
        a1 = a.add(L"a1");
        b1 = b.add(L"b1");
        b2 = b.add(L"b2");
        manager().registerCollection(&a, images);
        manager().registerCollection(&b, images);
        palette.listControlDeleted = false; // keeps the palette out of the log
        log.clear();
    }

    // Keeps order, repeats and null entries as given, which several tests rely on.
    static ZrArray<ZrParameter*> list(std::initializer_list<ZrParameter*> parameters) {
        ZrArray<ZrParameter*> array;
        for (ZrParameter* parameter : parameters)
            array.append(parameter);
        return array;
    }

    // Only the collections' hooks and the error scope.
    std::vector<std::string> hooksAndScope() const {
        std::vector<std::string> lines;
        // rfind(prefix, 0) == 0 tests whether the line starts with the prefix. Lines of a
        // collection with another name, such as C, are dropped too.
        for (const std::string& line : log)
            if (line.rfind("A.", 0) == 0 || line.rfind("B.", 0) == 0 ||
                line.rfind("errorScope", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Declared before mScopedDb, so the services are uninstalled before this object is destroyed.
    // The log it writes to belongs to the base class and outlives both.
    ZrTest::RecordingErrorScopeDb db{log};
    ZrHost::ScopedInstall<ZrHost::DbServices> mScopedDb{db};
    ZrParameter* a1 = nullptr;
    ZrParameter* b1 = nullptr;
    ZrParameter* b2 = nullptr;
};

TEST_F(CrossCollectionTest, EachCollectionVetsAndDeletesItsShareInRegistrationOrder) {
    // The list mixes the collections on purpose: b1, a1, b2 splits into [a1] for A and [b1,b2] for
    // B. A goes first because it was registered first, although b1 leads the list.
    manager().deleteParameters(list({b1, a1, b2}));

    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "A.delete([a1])",
                            "B.check([b1,b2])", "B.delete([b1,b2])", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(a.getParameters()), IsEmpty());
    EXPECT_THAT(items(b.getParameters()), IsEmpty());
    EXPECT_FALSE(a.owns(a1));
    // The opened scope was closed again.
    EXPECT_EQ(db.openScopes, 0);
}

TEST_F(CrossCollectionTest, AVetoStopsOnlyThatCollectionAndTheScopeSeesTheLastAnswer) {
    // A refuses and keeps a1, but B answers last with statusOk, so the scope closes with 0.
    a.checkAnswer = Zrk::statusNotSupported;
    manager().deleteParameters(list({a1, b1}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "B.check([b1])",
                            "B.delete([b1])", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(a.getParameters()), ElementsAre(a1));

    log.clear();
    a.checkAnswer = Zrk::statusOk;
    // Now the last collection refuses. Its statusInvalidInput reaches the scope as 3, although A's
    // deletion before it went through. The list uses b2 because b1 went in the first round.
    b.checkAnswer = Zrk::statusInvalidInput;
    manager().deleteParameters(list({a1, b2}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "A.delete([a1])",
                            "B.check([b2])", "errorScopeClosed(3,null)"));
    EXPECT_THAT(items(b.getParameters()), ElementsAre(b2));
}

TEST_F(CrossCollectionTest, ACollectionHoldingNoneIsStillAskedWithAnEmptyShare) {
    // B has nothing to delete, yet its answer is the last one and closes the scope with 1.
    b.checkAnswer = Zrk::statusNotImplemented;
    manager().deleteParameters(list({a1}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "A.delete([a1])",
                            "B.check([])", "errorScopeClosed(1,null)"));
}

TEST_F(CrossCollectionTest, RepeatsAreKeptAndStrangersIgnored) {
    // Belongs to no collection and lives on the stack, so a deletion that tried to free it would
    // corrupt memory.
    ZrTest::TestParameter stranger(L"stranger", L"");
    // b2 appears twice in B's share but must be destroyed once. A's share is empty: its check runs
    // and passes, and no delete hook follows.
    manager().deleteParameters(list({b2, &stranger, b2, b1}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([])", "B.check([b2,b2,b1])",
                            "B.delete([b2,b2,b1])", "errorScopeClosed(0,null)"));
}

TEST_F(CrossCollectionTest, NullEntriesReachNoShare) {
    // Nulls stand at the front, in the middle and at the end, so skipping them must not disturb
    // the entries around them.
    manager().deleteParameters(list({nullptr, b2, nullptr, a1, nullptr}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "A.delete([a1])",
                            "B.check([b2])", "B.delete([b2])", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(b.getParameters()), ElementsAre(b1));
}

TEST_F(CrossCollectionTest, WhatTheCheckLeavesInTheShareIsWhatIsDeleted) {
    // The check receives the share by reference and may shrink it. The log still shows [b1,b2] for
    // the check because the hook writes its line before this action runs.
    b.onCheck = [&](ZrArray<ZrParameter*>& share) { share.remove(b1); };
    manager().deleteParameters(list({b1, b2}));
    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([])", "B.check([b1,b2])",
                            "B.delete([b2])", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(b.getParameters()), ElementsAre(b1));
}

TEST_F(CrossCollectionTest, AnEmptyListDoesNothingAtAll) {
    manager().deleteParameters(ZrArray<ZrParameter*>());
    // Tests the whole log, not just the hooks: an empty list returns before the error scope opens.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(CrossCollectionTest, WithNoCollectionTheScopeStillOpensAndClosesOk) {
    manager().unRegisterCollection(&a);
    manager().unRegisterCollection(&b);
    log.clear();
    // The list is not empty, so the scope opens, unlike in the test above. No collection gives an
    // answer, and the scope closes with 0. a1 stays, since its owner is no longer registered.
    manager().deleteParameters(list({a1}));
    EXPECT_THAT(log, ElementsAre("errorScopeOpened(0,null)", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(a.getParameters()), ElementsAre(a1));
}

TEST_F(CrossCollectionTest, ListingWalksTheRegisteredCollectionsInOrder) {
    // The b1 already in the array must vanish: getParameters replaces the contents rather than
    // appending to them.
    ZrArray<ZrParameter*> listed = list({b1});
    // A second registration of A makes its parameters appear twice, the second time after B's,
    // which gives a1, b1, b2, a1.
    manager().registerCollection(&a, images);
    manager().getParameters(listed);
    EXPECT_THAT(items(listed), ElementsAre(a1, b1, b2, a1));

    manager().unRegisterCollection(&a);
    // A was registered twice, so it is unregistered twice.
    manager().unRegisterCollection(&a);
    manager().unRegisterCollection(&b);
    manager().getParameters(listed);
    EXPECT_THAT(items(listed), IsEmpty());
}

} // namespace

namespace {

// Thousands of parameters over two collections, some listed twice and one given
// twice, deleted in a shuffled order with strangers among them: each collection hands its hook its
// share in the given order and keeps exactly the others, in order.
TEST_F(CrossCollectionTest, BulkDeletionKeepsExactlyTheOthersInOrder) {
    // These mirror the collections' lists in order and serve as the reference for the expected
    // results. They end up with 3001 and 3002 entries.
    std::vector<ZrParameter*> inA{a1};
    std::vector<ZrParameter*> inB{b1, b2};
    for (int i = 0; i < 3000; ++i) {
        inA.push_back(a.add((L"a" + std::to_wstring(i + 2)).c_str()));
        inB.push_back(b.add((L"b" + std::to_wstring(i + 3)).c_str()));
    }
    // Index 9 is a multiple of 3, so the loop below dooms this parameter. inA holds it once, while
    // the collection lists it twice.
    a.addParameter(inA[9]); // listed twice: both entries go
    ZrTest::TestParameter stranger(L"stranger", L"");
    std::vector<ZrParameter*> doomed;
    // Takes indices 0, 3, ... 3000 of A, which is 1001 parameters. The next loop takes the odd
    // indices of B, which is 1501.
    for (std::size_t i = 0; i < inA.size(); i += 3)
        doomed.push_back(inA[i]);
    for (std::size_t i = 1; i < inB.size(); i += 2)
        doomed.push_back(inB[i]);
    doomed.push_back(&stranger);
    doomed.push_back(inA[3]); // given twice, far apart once shuffled: both reach the share
    // The fixed seed repeats the same order on each run with a given standard library, so a
    // failure can be reproduced.
    std::shuffle(doomed.begin(), doomed.end(), std::mt19937(7));
    const auto isDoomed = [&](ZrParameter* p) {
        return std::find(doomed.begin(), doomed.end(), p) != doomed.end();
    };
    // The expected lists are built before the deletion, while ownership can still be asked and the
    // pointers are still valid.
    std::vector<ZrParameter*> keptA, keptB, shareOfA;
    std::copy_if(inA.begin(), inA.end(), std::back_inserter(keptA),
                 [&](auto* p) { return !isDoomed(p); });
    std::copy_if(inB.begin(), inB.end(), std::back_inserter(keptB),
                 [&](auto* p) { return !isDoomed(p); });
    // Follows the shuffled order and keeps the repeat of inA[3], just as the hook should receive
    // it.
    for (ZrParameter* p : doomed)
        if (a.owns(p))
            shareOfA.push_back(p);
    ZrArray<ZrParameter*> given;
    for (ZrParameter* p : doomed)
        given.append(p);
    std::vector<ZrParameter*> hookGot;
    // Copies the pointers out while the share exists. They dangle after the deletion, so the test
    // compares them by address and does not dereference them.
    a.onCheck = [&](ZrArray<ZrParameter*>& share) { hookGot = items(share); };

    manager().deleteParameters(given);

    EXPECT_EQ(hookGot, shareOfA);
    EXPECT_EQ(items(a.getParameters()), keptA);
    EXPECT_EQ(items(b.getParameters()), keptB);
}

} // namespace

namespace {

// A collection reactor that runs its action when told of a coming deletion.
class DeletionHook : public ZrParameterCollectionReactor {
public:
    // The action runs inside the collection's deletion, after the check and before the delete
    // hook, which lets a test change lists or the manager halfway through.
    explicit DeletionHook(std::function<void()> action) : mAction(std::move(action)) {}
    void parametersToBeDeleted(const ZrArray<ZrParameter*>&) override { mAction(); }

private:
    std::function<void()> mAction;
};

TEST_F(CrossCollectionTest, ACollectionUnregisteredDuringTheDeletionSkipsNoOther) {
    OwningCollection c(L"C", &log);
    ZrParameter* c1 = c.add(L"c1");
    manager().registerCollection(&c, images);
    // Removing A moves B from index 1 to 0 in the manager's list. A loop that then simply stepped
    // on to index 1 would reach C and skip B.
    DeletionHook unregister([&] { manager().unRegisterCollection(&a); });
    a.addReactor(&unregister);
    log.clear();

    manager().deleteParameters(list({a1, b1, c1}));

    EXPECT_THAT(hooksAndScope(),
                ElementsAre("errorScopeOpened(0,null)", "A.check([a1])", "A.delete([a1])",
                            "B.check([b1])", "B.delete([b1])", "errorScopeClosed(0,null)"));
    // C's hook lines are filtered out of the log above, so its list and ownership show that it was
    // reached.
    EXPECT_THAT(items(c.getParameters()), IsEmpty());
    EXPECT_FALSE(c.owns(c1));
    // c is local and is destroyed before the fixture destroys the manager, so the manager must let
    // go of it first.
    manager().unRegisterCollection(&c);
}

// The manager hands a collection's deletion what it learnt while gathering the
// share; once the list is no longer as it saw it, only the share's own pointers
// may still leave it.
TEST_F(CrossCollectionTest, AListChangedDuringTheDeletionLosesOnlyTheShare) {
    ZrParameter* stranger = b.make(L"stranger"); // given to the deletion, but in no share
    ZrParameter* newcomer = b.make(L"newcomer");
    bool once = true;
    // Grows B's list from [b1,b2] to [b1,b2,stranger,newcomer] after the share [b1] was gathered.
    // Only b1 may go, even though stranger was in the list given to the manager.
    DeletionHook append([&] {
        if (std::exchange(once, false)) {
            b.addParameter(stranger);
            b.addParameter(newcomer);
        }
    });
    b.addReactor(&append);
    log.clear();

    manager().deleteParameters(list({b1, stranger}));

    EXPECT_THAT(items(b.getParameters()), ElementsAre(b2, stranger, newcomer));
    EXPECT_TRUE(b.owns(stranger));
}

TEST_F(CrossCollectionTest, ShareEntriesDeletedMeanwhileByAReactorReachTheHookOnce) {
    ZrParameter* b3 = b.add(L"b3");
    // The nested deletion can notify this same reactor, and the flag keeps it from starting yet
    // another one.
    bool once = true;
    DeletionHook deleteFirst([&] {
        if (std::exchange(once, false))
            b.deleteParameters(list({b1})); // the entries behind it move up
    });
    b.addReactor(&deleteFirst);
    log.clear();

    // B's share is [b3,b1] and its list [b1,b2,b3]. The reactor deletes b1, which moves b3 from
    // index 2 to 1, so a remembered position would be stale. The outer delete hook then gets [b3]
    // alone, without the b1 that is already gone.
    manager().deleteParameters(list({b3, b1, a1}));

    EXPECT_THAT(hooksAndScope(), ElementsAre("errorScopeOpened(0,null)", "A.check([a1])",
                                             "A.delete([a1])", "B.check([b3,b1])", "B.delete([b1])",
                                             "B.delete([b3])", "errorScopeClosed(0,null)"));
    EXPECT_THAT(items(b.getParameters()), ElementsAre(b2));
    EXPECT_THAT(items(a.getParameters()), IsEmpty());
}

TEST_F(CrossCollectionTest, AManagerDestroyedDuringTheDeletionEndsIt) {
    // The manager disappears while its own deleteParameters is still running, so after A's
    // deletion that call may not touch the manager's members again.
    DeletionHook destroy([] { ZrParameterManager::destroy(); });
    a.addReactor(&destroy);
    log.clear();

    manager().deleteParameters(list({a1, b1}));

    // A finishes its deletion and the scope is still closed, but B is not even asked.
    EXPECT_THAT(hooksAndScope(), ElementsAre("errorScopeOpened(0,null)", "A.check([a1])",
                                             "A.delete([a1])", "errorScopeClosed(0,null)"));
    EXPECT_EQ(ZrParameterManager::mpParamManager, nullptr);
    EXPECT_THAT(items(b.getParameters()), ElementsAre(b1, b2));
}

} // namespace
