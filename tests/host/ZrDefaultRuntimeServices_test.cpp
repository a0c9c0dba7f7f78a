// The built-in host's abort: the message reaches the error stream, then the process stops.
#include <zrparameter/platform/ZrHostApi.h>

#include <gtest/gtest.h>

namespace {

TEST(DefaultRuntimeDeathTest, AbortWritesTheMessageAndStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(zrrx_abort(L"Stopped in L\u00e4nge."), "Stopped in L\xC3\xA4nge\\.");
}

} // namespace
