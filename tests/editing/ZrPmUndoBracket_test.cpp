// Undo bracket: the "PARAMETERS" command's names, the bracket's host calls, the
// abort of a host without the command, and the bracket on the built-in host.
#include <zrparameter/editing/ZrPmUndoBracket.h>
#include <zrparameter/platform/ZrDbDatabase.h>
#include <zrparameter/testing/ScriptedCoreServices.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ZrTest::CallLog;

// Checks the host calls that a ZrPmUndoBracket makes on entering and leaving its scope. The
// scripted host, installed for the whole fixture, writes them to core.log, so a comparison covers
// their order as well as their arguments. Members are declared in the order they depend on each
// other: core before its installation, and core and database before the document made from them.
class UndoBracketTest : public ::testing::Test {
protected:
    ZrTest::ScriptedCoreServices core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> installCore{core};
    ZrDbDatabase database;
    ZrTest::ScriptedDocument* document = core.addDocument(&database, "doc");
};

TEST_F(UndoBracketTest, LocksForWritingInTheNameOfParameters) {
    {
        ZrPmUndoBracket bracket(document);
        EXPECT_EQ(core.log,
                  (CallLog{"lookup(PARAMETERS,1,0)", "lockMode(doc,true)",
                           "lock(doc,4,PARAMETERS,PARAMETRES,false)", "start(PARAMETRES)"}));
        EXPECT_EQ(document->heldMode(), ZrAp::kWrite);
        // Emptied inside the scope, so that the later comparison sees the destructor's calls
        // alone.
        core.log.clear();
    }
    EXPECT_EQ(core.log, (CallLog{"end()", "unlock(doc)"}));
    EXPECT_EQ(document->heldMode(), ZrAp::kNotLocked);
}

TEST_F(UndoBracketTest, BracketsTheOperationWithoutALock) {
    struct Case {
        const char* name;
        bool nullDocument;
        bool refuseLock;
        CallLog atConstruction;
    };
    const Case cases[] = {
        {"null document", true, false, {"lookup(PARAMETERS,1,0)", "start(PARAMETRES)"}},
        {"lock refused",
         false,
         true,
         {"lookup(PARAMETERS,1,0)", "lockMode(doc,true)", "lock(doc,4,PARAMETERS,PARAMETRES,false)",
          "start(PARAMETRES)"}},
    };
    // The refusing case has to stay last: lockAnswer is not set back between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so the log still holds the previous case's end().
        core.log.clear();
        if (c.refuseLock)
            core.documents.lockAnswer = Zrk::statusNotApplicable;
        {
            ZrPmUndoBracket bracket(c.nullDocument ? nullptr : document);
            EXPECT_EQ(core.log, c.atConstruction);
            core.log.clear();
        }
        // No unlock here: a bracket releases only a lock that it took itself.
        EXPECT_EQ(core.log, CallLog{"end()"});
    }
}

TEST_F(UndoBracketTest, NestedBracketUsesTheOuterLock) {
    ZrPmUndoBracket outer(document);
    {
        ZrPmUndoBracket inner(document);
        EXPECT_EQ(document->heldMode(), ZrAp::kWrite);
    }
    EXPECT_EQ(document->heldMode(), ZrAp::kWrite); // the inner bracket released nothing
}

TEST_F(UndoBracketTest, BuiltInHostLocksAndUnlocksItsDocument) {
    ZrHost::DefaultCoreServices builtIn;
    // Declared after builtIn, so it is destroyed first and the installed host is never a dead
    // object.
    ZrHost::ScopedInstall<ZrHost::CoreServices> installBuiltIn(builtIn);
    ZrApDocument* plain =
        builtIn.documentManager()->addDocument(std::make_unique<ZrApDocument>(&database));
    {
        ZrPmUndoBracket bracket(plain);
        EXPECT_EQ(plain->lockMode(true), ZrAp::kWrite);
    }
    EXPECT_EQ(plain->lockMode(true), ZrAp::kNotLocked);
}

using UndoBracketDeathTest = UndoBracketTest;

TEST_F(UndoBracketDeathTest, HostWithoutParametersIsAborted) {
    // In this style the child process runs the test binary anew instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    core.commandFound = false;
    EXPECT_DEATH({ ZrPmUndoBracket bracket(document); }, "PARAMETERS has been renamed\\.");
}

} // namespace
