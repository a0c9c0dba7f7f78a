// BenchParameter.h - the benchmarks' name for the testing library's accepting parameter.
//
// Only the Qt palette's benchmark still uses this name; the others use
// ZrTest::AcceptingParameter directly.
#pragma once

#include <zrparameter/testing/AcceptingParameter.h>

using BenchParameter = ZrTest::AcceptingParameter;
