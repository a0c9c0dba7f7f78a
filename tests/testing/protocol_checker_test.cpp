/*
 * These tests drive the protocol checker in three ways: attached to a parameter whose setters
 * notify it, called directly with hand-made sequences, and attached to the manager. The checker
 * remembers an announced change until it is applied or refused, and compares what a notification
 * says with what the parameter holds. A correct run must leave no violations, while each broken
 * one must leave exactly one with a fixed text. The parameter tests use a fresh checker for each
 * case, and the manager test also starts each round with a new manager.
 */
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/model/ZrParameterProperty.h>
#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/RecordingPaletteHost.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ZrTest::TestParameter;

namespace {

// A plug-in fault the checker exists to catch: the override forgets to store.
class ForgetfulParameter : public TestParameter {
protected:
    // Answering statusOk without storing lets the base class go on to announce the change as done
    // while the old name remains. That gap between notification and state is what the checker has
    // to see.
    Zrk::ErrorStatus setNameInternal(const ZrString&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus setExpressionInternal(const ZrString&) override { return Zrk::statusOk; }
};

} // namespace

// Runs accepted, repeated and refused changes through one checker. A refusal has to close its
// announcement, or the next change would count as a second one made while the first was still
// open.
TEST(ProtocolCheckerTest, AWellBehavedParameterIsClean) {
    TestParameter parameter(L"width", L"1");
    ZrParameterProtocolChecker checker;
    parameter.addReactor(&checker);
    parameter.addProperty(new ZrTest::TestProperty(L"Description"));

    EXPECT_EQ(parameter.setName(L"height"), Zrk::statusOk);
    // Setting the name the parameter already has must still answer statusOk and leave the checker
    // clean.
    EXPECT_EQ(parameter.setName(L"height"), Zrk::statusOk);
    parameter.nameAnswer = {Zrk::statusInvalidInput, L"taken"};
    EXPECT_EQ(parameter.setName(L"depth"), Zrk::statusInvalidInput);
    EXPECT_EQ(parameter.setExpression(L"2"), Zrk::statusOk);
    // A separate object carries the new value under the name of the property added above; it lives
    // on the stack and is not handed over to the parameter.
    ZrTest::TestProperty changed(L"Description");
    changed.value() = L"text";
    EXPECT_EQ(parameter.setProperty(changed), Zrk::statusOk);
    parameter.addToGroupAnswer = ZrTest::HookAnswer{};
    EXPECT_EQ(parameter.addToGroup(short{4}), Zrk::statusOk);
    ZrArray<short> replaced;
    replaced.append(7);
    parameter.setGroupNameIndexes(replaced);

    EXPECT_TRUE(checker.isClean()) << checker.violations().front();
    // An announcement that nothing followed is not itself listed as a violation, so the open
    // change is asked for separately.
    EXPECT_FALSE(checker.hasPendingChange());
}

// The calls succeed from the caller's view, so the status alone does not show the lost change. The
// violation quotes both sides, for example "width" as notified and "" as still stored.
TEST(ProtocolCheckerTest, CatchesAnOverrideThatDoesNotStoreTheChange) {
    const struct {
        const char* what;
        std::function<Zrk::ErrorStatus(ForgetfulParameter&)> change;
        const char* violation;
    } cases[] = {
        {"name", [](auto& p) { return p.setName(L"width"); },
         "nameChanged(\"width\") but the name is \"\""},
        {"expression", [](auto& p) { return p.setExpression(L"2*3"); },
         "expressionChanged(\"2*3\") but the expression is \"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetfulParameter parameter;
        ZrParameterProtocolChecker checker;
        parameter.addReactor(&checker);

        EXPECT_EQ(c.change(parameter), Zrk::statusOk);

        // Stops before the element access below if nothing was recorded, and also rejects a second
        // violation for the same change.
        ASSERT_EQ(checker.violations().size(), 1u);
        EXPECT_EQ(checker.violations()[0], c.violation);
    }
}

// Each sequence breaks one rule and must yield one violation, so its other arguments are kept
// correct. The late expressionChanged, for instance, passes the parameter's real expression, which
// leaves the absent announcement as the sole complaint.
TEST(ProtocolCheckerTest, CatchesBrokenNotificationSequences) {
    struct Case {
        const char* what;
        std::function<void(ZrParameterProtocolChecker&, TestParameter&)> sequence;
        const char* violation;
    };
    // Both properties are named "P", so only the identity of the object can tell them apart.
    ZrTest::TestProperty own(L"P");
    ZrTest::TestProperty other(L"P");
    const Case cases[] = {
        {"change without announcement",
         [](auto& c, auto& p) { c.expressionChanged(&p, p.getExpression()); },
         "expressionChanged came without its announcement"},
        {"announcement for another parameter",
         [](auto& c, auto& p) {
             // The announcement names second but the change names p, so an announcement counts
             // only for the parameter it was made for.
             TestParameter second;
             c.nameToBeChanged(&second, L"x");
             c.nameChanged(&p, p.getName());
         },
         "nameChanged came without its announcement"},
        {"two announcements",
         [](auto& c, auto& p) {
             c.nameToBeChanged(&p, L"a");
             c.expressionToBeChanged(&p, L"b");
         },
         "a change was announced while an earlier one was neither applied nor refused"},
        {"refusal reporting success",
         [](auto& c, auto& p) {
             // The announcement comes first so that changeFailed has a change to refuse, and the
             // success status is the one thing wrong.
             c.nameToBeChanged(&p, L"a");
             c.changeFailed(Zrk::statusOk, L"", L"");
         },
         "changeFailed reported statusOk"},
        {"refusal without announcement",
         [](auto& c, auto&) { c.changeFailed(Zrk::statusInvalidInput, L"", L""); },
         "changeFailed came without an announced change"},
        {"another property object",
         [&](auto& c, auto& p) {
             c.propertyToBeChanged(&p, &own);
             c.propertyChanged(&p, &other);
         },
         "propertyChanged names another property object than its announcement"},
        {"another group list",
         [](auto& c, auto& p) {
             // The list holds 3, a group this parameter was not put in. No announcement precedes
             // the call, and the single violation expected is about the list.
             ZrArray<short> notTheParameters;
             notTheParameters.append(3);
             c.groupsChanged(&p, notTheParameters);
         },
         "groupsChanged passed another list than the parameter's own"},
    };
    for (const Case& test : cases) {
        TestParameter parameter(L"width", L"1");
        ZrParameterProtocolChecker checker;
        // The checker is not attached to the parameter here; the sequence calls its notifications
        // directly, in orders that a parameter's own setters should not produce.
        test.sequence(checker, parameter);
        ASSERT_EQ(checker.violations().size(), 1u) << test.what;
        EXPECT_EQ(checker.violations()[0], test.violation) << test.what;
        // Some sequences, such as the two announcements, end with a change announced and not
        // settled, so reset() has to drop the open change as well as the violations.
        checker.reset();
        EXPECT_TRUE(checker.isClean());
        EXPECT_FALSE(checker.hasPendingChange());
    }
}

// The framework takes a collection destroyed while registered off its lists; the
// checker, attached to the manager, names the owner's fault. Unregistered first,
// the collection goes unremarked.
TEST(ProtocolCheckerTest, ReportsACollectionDestroyedWhileStillRegistered) {
    ZrTest::RecordingPaletteHost palette;
    ZrTest::ScopedPaletteHost installed(palette);
    CImageList images;
    for (const bool unregisterFirst : {false, true}) {
        SCOPED_TRACE(unregisterFirst ? "unregistered first" : "left registered");
        // The previous round ended with destroy(), so this call gives the round a new manager with
        // no collections or reactors left over.
        ZrParameterManager& manager = ZrParameterManager::getInstance();
        ZrParameterProtocolChecker checker;
        manager.addReactor(&checker);
        auto collection = std::make_unique<ZrTest::ListingCollection>(L"Forgotten");
        manager.registerCollection(collection.get(), images);
        if (unregisterFirst)
            manager.unRegisterCollection(collection.get());

        // Destroys the collection at a chosen moment, while the manager and the checker are both
        // alive to notice it.
        collection.reset();

        if (unregisterFirst) {
            EXPECT_TRUE(checker.isClean());
        } else {
            ASSERT_EQ(checker.violations().size(), 1u);
            EXPECT_EQ(checker.violations()[0],
                      "a collection was destroyed while still registered with the manager");
        }
        EXPECT_TRUE(manager.getCollections().isEmpty());
        // The manager is destroyed while the checker still exists, so it does not keep a pointer
        // to a reactor that has gone.
        ZrParameterManager::destroy();
    }
}
