// Document lock: every lock outcome with the order of the host calls it makes,
// at the lock and at destruction.
#include <zrparameter/editing/ZrApDocLock.h>
#include <zrparameter/platform/ZrDbDatabase.h>
#include <zrparameter/testing/ScriptedCoreServices.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using ZrTest::CallLog;

// The scripted core is installed for the whole test, so the host calls a ZrApDocLock makes land in
// `core.log` in order. Member order matters: `core` is built before it is installed and destroyed
// after the installation ends, and `database` exists before its document and object are
// registered.
class DocLockTest : public ::testing::Test {
protected:
    ZrTest::ScriptedCoreServices core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> installCore{core};
    ZrDbDatabase database;
    // Not registered with addDocument, so looking up its document yields null, logged as
    // document(null).
    ZrDbDatabase databaseWithoutDocument;
    ZrTest::ScriptedDocument* document = core.addDocument(&database, "doc");
    ZrDbObjectId objectId = database.addObject(new ZrDbEntity());
};

// Selects both the entry point and its argument: lockByDocument, lockByDatabase or lockByObjectId,
// with a usable or a failing target.
enum class Target {
    document,
    nullDocument,
    database,
    nullDatabase,
    databaseWithoutDocument,
    objectId
};

struct LockCase {
    const char* name;
    Target target;
    bool sendModeless;
    // Scripted answers for the lock mode query and for the manager's lock call; nullopt scripts no
    // special answer. `holdsLock` tells whether the document itself holds kXWrite while the lock
    // object lives.
    std::optional<int> documentLockMode;
    std::optional<Zrk::ErrorStatus> managerAnswer;
    Zrk::ErrorStatus expected;
    bool holdsLock;
    CallLog atLock;
    CallLog atDestruction;
};

// Mode 0x20 shows that the mode is passed on, not replaced.
const std::string kLock = "lock(doc,32,GLOBAL,LOCAL,false)";

// Each row lists the calls during locking and those of the destructor. A fresh lock queries the
// mode, locks, then sends the start; destruction mirrors this with end before unlock. If the
// document already reports write mode, no lock is taken and none is released. A refused lock still
// sends the start, so its end follows, but there is nothing to unlock. The rows use `kLock`, which
// must stay defined above them because both are initialised at run time in order of definition.
const LockCase kLockCases[] = {
    {"document locked",
     Target::document,
     true,
     std::nullopt,
     std::nullopt,
     Zrk::statusOk,
     true,
     {"lockMode(doc,true)", kLock, "start(LOCAL)"},
     {"end()", "unlock(doc)"}},
    {"without notifications",
     Target::document,
     false,
     std::nullopt,
     std::nullopt,
     Zrk::statusOk,
     true,
     {"lockMode(doc,true)", kLock},
     {"unlock(doc)"}},
    {"already locked for writing",
     Target::document,
     true,
     ZrAp::kWrite | ZrAp::kRead,
     std::nullopt,
     Zrk::statusOk,
     false,
     {"lockMode(doc,true)", "start(LOCAL)"},
     {"end()"}},
    {"locked, but not for writing",
     Target::document,
     true,
     ZrAp::kRead,
     std::nullopt,
     Zrk::statusOk,
     true,
     {"lockMode(doc,true)", kLock, "start(LOCAL)"},
     {"end()", "unlock(doc)"}},
    {"lock refused",
     Target::document,
     true,
     std::nullopt,
     Zrk::statusNotApplicable,
     Zrk::statusNotApplicable,
     false,
     {"lockMode(doc,true)", kLock, "start(LOCAL)"},
     {"end()"}},
    {"lock refused, without notifications",
     Target::document,
     false,
     std::nullopt,
     Zrk::statusNotApplicable,
     Zrk::statusNotApplicable,
     false,
     {"lockMode(doc,true)", kLock},
     {}},
    // The stored setting (on for a fresh lock) decides when there is no document.
    {"null document",
     Target::nullDocument,
     false,
     std::nullopt,
     std::nullopt,
     Zrk::statusNoDocument,
     false,
     {"start(LOCAL)"},
     {"end()"}},
    {"null database",
     Target::nullDatabase,
     false,
     std::nullopt,
     std::nullopt,
     Zrk::statusNoDocument,
     false,
     {"start(LOCAL)"},
     {"end()"}},
    {"database without document",
     Target::databaseWithoutDocument,
     false,
     std::nullopt,
     std::nullopt,
     Zrk::statusNoDocument,
     false,
     {"document(null)", "start(LOCAL)"},
     {"end()"}},
    {"by database",
     Target::database,
     true,
     std::nullopt,
     std::nullopt,
     Zrk::statusOk,
     true,
     {"document(doc)", "lockMode(doc,true)", kLock, "start(LOCAL)"},
     {"end()", "unlock(doc)"}},
    {"by object id",
     Target::objectId,
     true,
     std::nullopt,
     std::nullopt,
     Zrk::statusOk,
     true,
     {"document(doc)", "lockMode(doc,true)", kLock, "start(LOCAL)"},
     {"end()", "unlock(doc)"}},
};

TEST_F(DocLockTest, EachLockOutcomeMakesItsHostCallsInOrder) {
    for (const LockCase& c : kLockCases) {
        SCOPED_TRACE(c.name);
        core.log.clear();
        // Both answers are assigned on every pass, nullopt included, so that the script of one row
        // does not reach the next on the shared document.
        document->lockModeAnswer = c.documentLockMode;
        core.documents.lockAnswer = c.managerAnswer;
        {
            // The inner block ends this object's life before the destruction checks below; a new
            // object per row is needed because one lock accepts a single attempt.
            ZrApDocLock lock;
            const int mode = ZrAp::kXWrite;
            const Zrk::ErrorStatus status = [&] {
                switch (c.target) {
                case Target::document:
                    return lock.lockByDocument(document, mode, L"GLOBAL", L"LOCAL", c.sendModeless);
                case Target::nullDocument:
                    return lock.lockByDocument(nullptr, mode, L"GLOBAL", L"LOCAL", c.sendModeless);
                case Target::database:
                    return lock.lockByDatabase(&database, mode, L"GLOBAL", L"LOCAL",
                                               c.sendModeless);
                case Target::nullDatabase:
                    return lock.lockByDatabase(nullptr, mode, L"GLOBAL", L"LOCAL", c.sendModeless);
                case Target::databaseWithoutDocument:
                    return lock.lockByDatabase(&databaseWithoutDocument, mode, L"GLOBAL", L"LOCAL",
                                               c.sendModeless);
                case Target::objectId:
                    return lock.lockByObjectId(objectId, mode, L"GLOBAL", L"LOCAL", c.sendModeless);
                }
                // No row expects this status, so a Target without a case of its own fails the
                // check below.
                return Zrk::statusNotImplemented;
            }();
            EXPECT_EQ(status, c.expected);
            EXPECT_EQ(core.log, c.atLock);
            // Only the kXWrite bit is tested here. In the row already locked for writing the mode
            // is merely a scripted answer, so the document holds nothing.
            EXPECT_EQ((document->heldMode() & ZrAp::kXWrite) != 0, c.holdsLock);
            // Cleared while the lock still lives, so that the log then holds the destructor's
            // calls alone.
            core.log.clear();
        }
        EXPECT_EQ(core.log, c.atDestruction);
        EXPECT_EQ(document->heldMode(), ZrAp::kNotLocked);
    }
}

// One object makes one attempt. Later calls are refused without disturbing the first lock, which
// unlock() still ends and releases.
TEST_F(DocLockTest, SecondLockCallIsRefusedAndKeepsTheFirstLock) {
    ZrApDocLock lock;
    ASSERT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true), Zrk::statusOk);
    core.log.clear();

    EXPECT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true),
              Zrk::statusLockAlreadyAttempted);
    // A null document or database would give statusNoDocument on a fresh lock; here the earlier
    // attempt is checked first.
    EXPECT_EQ(lock.lockByDocument(nullptr, ZrAp::kWrite, L"G", L"L", true),
              Zrk::statusLockAlreadyAttempted);
    EXPECT_EQ(lock.lockByDatabase(nullptr, ZrAp::kWrite, L"G", L"L", true),
              Zrk::statusLockAlreadyAttempted);
    EXPECT_EQ(core.log, CallLog{});
    // This entry point finds the object's document before it reaches the attempt check, hence the
    // single query in the log.
    EXPECT_EQ(lock.lockByObjectId(objectId, ZrAp::kWrite, L"G", L"L", true),
              Zrk::statusLockAlreadyAttempted);
    EXPECT_EQ(core.log, CallLog{"document(doc)"}); // a query; nothing is sent or locked

    core.log.clear();
    EXPECT_EQ(lock.unlock(), Zrk::statusOk);
    EXPECT_EQ(core.log, (CallLog{"end()", "unlock(doc)"}));
}

// Ids are checked before an attempt is counted: a null id and an id unknown to the database (999)
// each get their own status, with no host call.
TEST_F(DocLockTest, ObjectIdThatIsNotValidLeavesTheLockFresh) {
    {
        ZrApDocLock unused;
        EXPECT_EQ(unused.lockByObjectId(ZrDbObjectId(), ZrAp::kWrite, L"G", L"L", true),
                  Zrk::statusNullObjectId);
        EXPECT_EQ(
            unused.lockByObjectId(ZrDbObjectId(&database, 999), ZrAp::kWrite, L"G", L"L", true),
            Zrk::statusInvalidObjectId);
        EXPECT_EQ(unused.unlock(), Zrk::statusOk);
    }
    EXPECT_EQ(core.log, CallLog{}); // no attempt, so nothing to end at destruction

    ZrApDocLock lock;
    ASSERT_EQ(lock.lockByObjectId(ZrDbObjectId(), ZrAp::kWrite, L"G", L"L", true),
              Zrk::statusNullObjectId);
    // The same object that has just failed on a null id can still lock, which proves the failure
    // did not use up its attempt.
    EXPECT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true), Zrk::statusOk);
    EXPECT_NE(document->heldMode() & ZrAp::kWrite, 0);
}

TEST_F(DocLockTest, UnlockThenDestructionUnlocksOnceAndEndsTwice) {
    // The manager refuses the unlock, yet the lock object lets go of the document all the same.
    // The second unlock() therefore has nothing to release and returns ok.
    core.documents.unlockAnswer = Zrk::statusNotApplicable;
    {
        ZrApDocLock lock;
        ASSERT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true), Zrk::statusOk);
        core.log.clear();
        EXPECT_EQ(lock.unlock(), Zrk::statusNotApplicable); // the manager's answer
        EXPECT_EQ(core.log, (CallLog{"end()", "unlock(doc)"}));
        core.log.clear();
        EXPECT_EQ(lock.unlock(), Zrk::statusOk); // no document left to unlock
        // The modeless setting outlives the document, so end() is sent by each unlock() and once
        // more by the destructor.
        EXPECT_EQ(core.log, CallLog{"end()"});
        core.log.clear();
        // Unlocking does not make the object fresh again; another lock needs another object.
        EXPECT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true),
                  Zrk::statusLockAlreadyAttempted);
    }
    EXPECT_EQ(core.log, CallLog{"end()"});
}

TEST_F(DocLockTest, DetachedDocumentStaysLocked) {
    {
        ZrApDocLock lock;
        ASSERT_EQ(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true), Zrk::statusOk);
        core.log.clear();
        // Detaching makes no host call. It only gives up the duty to unlock, while the end of the
        // modeless operation is still sent at destruction.
        lock.detachDocument();
        EXPECT_EQ(core.log, CallLog{});
    }
    EXPECT_EQ(core.log, CallLog{"end()"});
    EXPECT_EQ(document->heldMode(), ZrAp::kWrite);
    // The lock now belongs to the caller, so the test has to release it through the manager
    // itself.
    EXPECT_EQ(core.documents.unlockDocument(document), Zrk::statusOk);
}

} // namespace

// A modeless start that throws was never made: the lock is given back, but no end
// is sent.
TEST(DocLockExceptionTest, AStartThatThrowsIsNeverEnded) {
    // Only the start notification is replaced; locking, unlocking and the log keep their scripted
    // behaviour.
    struct ThrowingCore : ZrTest::ScriptedCoreServices {
        void modelessOperationStarted(const wchar_t*) override {
            throw std::runtime_error("start failed");
        }
    } core;
    ZrHost::ScopedInstall<ZrHost::CoreServices> installCore{core};
    ZrDbDatabase database;
    ZrTest::ScriptedDocument* document = core.addDocument(&database, "doc");
    {
        ZrApDocLock lock;
        // The throw comes after the document was locked. `lock` is declared outside this
        // expression, so it survives the exception and its destructor can give the document back.
        EXPECT_THROW(lock.lockByDocument(document, ZrAp::kWrite, L"G", L"L", true),
                     std::runtime_error);
        core.log.clear();
    }
    EXPECT_EQ(core.log, CallLog{"unlock(doc)"});
}
