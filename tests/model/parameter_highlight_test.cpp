/*
 * Checks how a parameter switches its highlight on and off through an entity it opens from
 * scripted database services. A call to highlight() opens the target id for read, pushes or pops
 * one highlight and then releases the entity: closed if it has an object id, deleted if it has
 * none. The services and the entities write to the same db.log, so the tests compare the order of
 * calls as well as their results. The highlighted() state may change only when the push or pop
 * succeeded.
 */
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/testing/ScriptedDbServices.h>
#include <zrparameter/testing/TestParameter.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ZrTest::RecordingEntity;
using ZrTest::ScriptedDbServices;
using ZrTest::TestParameter;
using Log = std::vector<std::string>;

namespace {

class HighlightTest : public testing::Test {
protected:
    void SetUp() override {
        stored.setObjectId(target); // an entity that lives in a database: closed, not deleted
        db.entityToOpen = &stored;
        parameter.highlightId = target;
    }
    // Hands out a fresh entity that lives in no database; the caller must delete it.
    RecordingEntity* handOutLoose() {
        // No object id is set here, and that is what makes highlight() delete the entity instead
        // of closing it.
        auto* loose = new RecordingEntity(&db.log, &looseDeleted);
        looseDeleted = false;
        db.entityToOpen = loose;
        return loose;
    }

    ScriptedDbServices db;
    // Must follow db, which it refers to: members are destroyed in reverse order, so the
    // installation ends while db still exists.
    ZrHost::ScopedInstall<ZrHost::DbServices> installed{db};
    const ZrDbObjectId target{nullptr, 42};
    RecordingEntity stored{&db.log};
    bool looseDeleted = false;
    TestParameter parameter{L"alpha", L""};
};

TEST_F(HighlightTest, NoTargetOpensNothing) {
    struct Case {
        ZrDbObjectId id;
        Zrk::ErrorStatus answer;
    };
    // A null id with an ok answer, a usable id with a failing answer, and both at once: the result
    // is the same, so the hook's own error is not passed on.
    const Case cases[] = {
        {ZrDbObjectId(), Zrk::statusOk},
        {ZrDbObjectId(nullptr, 42), Zrk::statusNotApplicable},
        {ZrDbObjectId(), Zrk::statusNullObjectId},
    };
    for (const Case& c : cases) {
        parameter.highlightId = c.id;
        parameter.highlightIdAnswer = c.answer;
        for (bool on : {true, false})
            EXPECT_EQ(parameter.highlight(on, false), Zrk::statusNoHighlightTarget);
    }
    EXPECT_EQ(db.openCount, 0);
    EXPECT_FALSE(parameter.highlighted());
}

TEST_F(HighlightTest, OpenFailureIsPassedThrough) {
    db.openAnswer = Zrk::statusInvalidObjectId;
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusInvalidObjectId);
    EXPECT_EQ(db.log, Log{"open"});
    EXPECT_FALSE(parameter.highlighted());
}

TEST_F(HighlightTest, PushesAndPopsAlternateStrictly) {
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusOk);
    EXPECT_TRUE(parameter.highlighted());
    EXPECT_EQ(db.lastOpenedId, target);
    EXPECT_EQ(db.lastMode, ZrDb::kForRead);
    EXPECT_FALSE(db.lastOpenErased);
    EXPECT_EQ(stored.lastStyle, 2);
    EXPECT_EQ(stored.lastPathId, target);
    EXPECT_EQ(stored.lastSubent.type, 0);
    EXPECT_EQ(stored.lastSubent.index, 0);

    EXPECT_EQ(parameter.highlight(true, true), Zrk::statusOk); // highlights nothing more
    EXPECT_EQ(stored.highlightDepth(), 1);
    EXPECT_EQ(parameter.highlight(false, false), Zrk::statusOk);
    EXPECT_FALSE(parameter.highlighted());
    EXPECT_EQ(parameter.highlight(false, false), Zrk::statusOk); // pops nothing more
    EXPECT_EQ(stored.highlightDepth(), 0);

    // Four calls give four opens and closes, but just the first and the third reach the entity
    // with a push or a pop.
    EXPECT_EQ(db.log, (Log{"open", "push", "close", "open", "close", "open", "pop", "close", "open",
                           "close"}));
}

TEST_F(HighlightTest, FailedHostCallLeavesTheStateAsItWas) {
    stored.pushAnswer = Zrk::statusNotApplicable;
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusNotApplicable);
    EXPECT_FALSE(parameter.highlighted());

    stored.pushAnswer = Zrk::statusOk;
    // Had the failed push set the state, this call would skip the push, and the log below would
    // lack the second one.
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusOk); // tried again
    EXPECT_TRUE(parameter.highlighted());

    stored.popAnswer = Zrk::statusInvalidInput;
    EXPECT_EQ(parameter.highlight(false, false), Zrk::statusInvalidInput);
    EXPECT_TRUE(parameter.highlighted());

    EXPECT_EQ(db.log,
              (Log{"open", "push", "close", "open", "push", "close", "open", "pop", "close"}));
}

TEST_F(HighlightTest, EntityOutsideADatabaseIsDeletedNotClosed) {
    handOutLoose();
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusOk);
    EXPECT_TRUE(looseDeleted);

    handOutLoose()->popAnswer = Zrk::statusNotApplicable;
    EXPECT_EQ(parameter.highlight(false, false), Zrk::statusNotApplicable);
    EXPECT_TRUE(looseDeleted);

    handOutLoose(); // popped nothing, still released
    // The failed pop left the parameter highlighted, so there is nothing to push, and the log ends
    // with a lone open.
    parameter.highlight(true, false);
    EXPECT_TRUE(looseDeleted);

    EXPECT_EQ(db.log, (Log{"open", "push", "open", "pop", "open"}));
}

TEST_F(HighlightTest, EntityIsReleasedWhenTheHighlightCallThrows) {
    stored.throwOnHighlight = true;
    EXPECT_THROW(parameter.highlight(true, false), std::runtime_error);
    EXPECT_FALSE(parameter.highlighted());
    // The push is logged although it threw, and the close still follows it.
    EXPECT_EQ(db.log, (Log{"open", "push", "close"}));

    handOutLoose()->throwOnHighlight = true;
    EXPECT_THROW(parameter.highlight(true, false), std::runtime_error);
    EXPECT_TRUE(looseDeleted);

    // entityToOpen still points at the loose entity, which is deleted by now, so a live one must
    // be set before the next open.
    db.entityToOpen = &stored;
    stored.throwOnHighlight = false;
    ASSERT_EQ(parameter.highlight(true, false), Zrk::statusOk);
    stored.throwOnHighlight = true;
    db.log.clear();
    EXPECT_THROW(parameter.highlight(false, false), std::runtime_error);
    EXPECT_TRUE(parameter.highlighted());
    EXPECT_EQ(db.log, (Log{"open", "pop", "close"}));
}

TEST_F(HighlightTest, OpenThatHandsOutNoEntityIsRefused) {
    // There is nothing to highlight or release here, so the call has to end before it uses the
    // pointer.
    db.entityToOpen = nullptr;
    EXPECT_EQ(parameter.highlight(true, false), Zrk::statusNullArgument);
    EXPECT_FALSE(parameter.highlighted());
}

} // namespace
