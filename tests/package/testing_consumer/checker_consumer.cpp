// checker_consumer.cpp - a plug-in's test of its parameter type, built against the installed tree.
//
// The protocol checker passes a parameter that stores what it accepts and
// catches one whose setNameInternal forgets to store the name.
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <gtest/gtest.h>

namespace {

class ForgetfulParameter : public ZrTest::AcceptingParameter {
protected:
    Zrk::ErrorStatus setNameInternal(const ZrString&) override { return Zrk::statusOk; }
};

TEST(InstalledTesting, TheProtocolCheckerPassesAGoodParameterAndCatchesAForgetfulOne) {
    ZrTest::AcceptingParameter good;
    ForgetfulParameter forgetful;
    ZrParameterProtocolChecker goodChecker;
    ZrParameterProtocolChecker forgetfulChecker;
    good.addReactor(&goodChecker);
    forgetful.addReactor(&forgetfulChecker);

    EXPECT_EQ(good.setName(L"width"), Zrk::statusOk);
    forgetful.setName(L"width");

    EXPECT_TRUE(goodChecker.isClean());
    EXPECT_FALSE(forgetfulChecker.isClean());
    good.removeReactor(&goodChecker);
    forgetful.removeReactor(&forgetfulChecker);
}

} // namespace
