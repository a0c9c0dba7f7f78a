// What a change tells its reactors when plug-in code throws in the middle of it.
#include <zrparameter/testing/RecordingParameterReactor.h>
#include <zrparameter/testing/TestParameter.h>
#include <zrparameter/testing/TestProperty.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ZrTest::RecordingParameterReactor;
using ZrTest::TestParameter;
using Log = std::vector<std::string>;

namespace {

// Throws from the name check and from reactors in the middle of a change, then checks the caller's
// exception, the parameter's final name and what the reactors were told. The fixture lists the
// checker, `first`, `thrower` and `last` in that order, so `last` shows whether a walk went on
// past the failure. The checker follows the same events and reports whether an announced change
// was left without an outcome. The last test throws nothing: there a reactor removes the property
// under change.
class ThrowingVetoParameter : public TestParameter {
public:
    using TestParameter::TestParameter;
    Zrk::ErrorStatus validateName(const ZrString&, ZrString&) override {
        throw std::runtime_error("veto failed");
    }
};

// Two reactors and a checker around each parameter; `thrower` throws from the
// notification named `throwAt`.
struct ThrowingChange : ::testing::Test {
    Log log;
    ZrParameterProtocolChecker checker;
    RecordingParameterReactor first{"first", &log};
    RecordingParameterReactor thrower{"thrower", &log};
    RecordingParameterReactor last{"last", &log};

    // Call it once for each parameter. The list order matters: `first` is told before the throw,
    // `last` after it.
    void attach(ZrParameter& parameter, const std::string& throwAt) {
        parameter.addReactor(&checker);
        parameter.addReactor(&first);
        parameter.addReactor(&thrower);
        parameter.addReactor(&last);
        // Captures `throwAt` by value, because the handler runs after attach() has returned.
        thrower.onEvent = [throwAt](const std::string& line) {
            // Matches a prefix of the line, which comes here without the reactor's name:
            // "nameChanged" fits `nameChanged(beta, "beta")` but not `nameToBeChanged(...)`.
            // "none" fits no notification in these tests, so `thrower` stays quiet.
            if (line.rfind(throwAt, 0) == 0)
                throw std::runtime_error("reactor failed");
        };
    }
};

} // namespace

TEST_F(ThrowingChange, AVetoHookThatThrowsSettlesTheChangeAsFailed) {
    ThrowingVetoParameter parameter(L"alpha", L"");
    attach(parameter, "none");
    EXPECT_THROW(parameter.setName(L"beta"), std::runtime_error);

    EXPECT_EQ(parameter.getName().compare(L"alpha"), 0);
    EXPECT_FALSE(checker.hasPendingChange());
    EXPECT_TRUE(checker.isClean());
    // `last` hears the failure because the announcement had reached the whole list before the
    // check threw.
    EXPECT_EQ(last.events().back(), "changeFailed(7, \"\", \"\")");
}

TEST_F(ThrowingChange, AReactorThatThrowsAtTheAnnouncementEndsItForThoseThatHeardIt) {
    TestParameter parameter(L"alpha", L"");
    attach(parameter, "nameToBeChanged");
    EXPECT_THROW(parameter.setName(L"beta"), std::runtime_error);

    EXPECT_EQ(parameter.getName().compare(L"alpha"), 0);
    EXPECT_FALSE(checker.hasPendingChange());
    // `thrower` counts as having heard the announcement, although it threw from it. `last` appears
    // in neither round, since its turn had not come.
    EXPECT_EQ(
        log,
        (Log{"first: nameToBeChanged(alpha, \"beta\")", "thrower: nameToBeChanged(alpha, \"beta\")",
             "first: changeFailed(7, \"\", \"\")", "thrower: changeFailed(7, \"\", \"\")"}));
}

TEST_F(ThrowingChange, AReactorThatThrowsAtTheChangeKeepsNoOtherFromHearingIt) {
    TestParameter parameter(L"alpha", L"");
    attach(parameter, "nameChanged");
    EXPECT_THROW(parameter.setName(L"beta"), std::runtime_error);

    // The new name is in place before nameChanged is told, so the exception does not bring the old
    // one back.
    EXPECT_EQ(parameter.getName().compare(L"beta"), 0);
    EXPECT_TRUE(checker.isClean());
    EXPECT_EQ(last.events().back(), "nameChanged(beta, \"beta\")");
}

// Two reactors throw while the outcome is told: those after them still hear it,
// and the first exception is the one that reaches the caller.
TEST_F(ThrowingChange, OfTwoReactorsThatThrowAtTheOutcomeTheFirstIsReported) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "applied");
        log.clear();
        TestParameter parameter(L"alpha", L"");
        if (refused)
            parameter.nameAnswer = {Zrk::statusInvalidInput, L"taken"};
        const std::string outcome = refused ? "changeFailed" : "nameChanged";
        attach(parameter, outcome);
        RecordingParameterReactor after{"after", &log};
        // Throws another type than `thrower` does: std::logic_error is no std::runtime_error, so
        // the EXPECT_THROW below passes only if the first exception arrives.
        last.onEvent = [outcome](const std::string& line) {
            if (line.rfind(outcome, 0) == 0)
                throw std::logic_error("second failure");
        };
        // Listed behind both throwing reactors, so its line proves that the walk survived two
        // exceptions.
        parameter.addReactor(&after);

        EXPECT_THROW(parameter.setName(L"beta"), std::runtime_error);
        EXPECT_EQ(log.back().rfind("after: " + outcome, 0), 0u) << log.back();
        EXPECT_TRUE(checker.isClean());
    }
}

TEST_F(ThrowingChange, AReactorThatRemovesThePropertyBeingChangedEndsTheChange) {
    TestParameter parameter(L"alpha", L"");
    parameter.addProperty(ZrTest::TestProperty::make(L"size", ZrDbEvalVariant(1.0)));
    attach(parameter, "none");
    first.onEvent = [&](const std::string& line) {
        if (line.rfind("propertyToBeChanged", 0) == 0)
            parameter.removeProperty(L"size");
    };
    // A separate object that names the property and carries the new value, 2.0 against the stored
    // 1.0.
    ZrTest::TestProperty wanted(L"size");
    wanted.value() = ZrDbEvalVariant(2.0);

    EXPECT_EQ(parameter.setProperty(wanted), Zrk::statusNoSuchProperty);
    EXPECT_FALSE(checker.hasPendingChange());
    EXPECT_EQ(last.events().back(), "changeFailed(22, \"\", \"\")");
}
