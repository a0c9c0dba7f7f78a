/*
 * Checks that appending one element to a new array makes its length 1.
 */
#include "ZrParameters.h"

#include <gtest/gtest.h>

TEST(Smoke, ArrayAppends) {
    ZrArray<short> a;
    a.append(3);
    EXPECT_EQ(a.length(), 1);
}
