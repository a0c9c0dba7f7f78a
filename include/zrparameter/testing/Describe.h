// Describe.h - readable text for host values, for test logs and failure messages.
//
// describe() turns strings, variants, group index lists and parameters into short
// plain text; PrintTo lets gtest print ZrString and ZrDbEvalVariant in failures.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrString.h>

#include <ostream>
#include <string>

class ZrParameter;

namespace ZrTest {

// The text in double quotes, e.g. "abc".
std::string quoted(const ZrString& text);
// "untyped", "real 1.5", "int32 3", "int16 3", "int64 3" or "text \"abc\"".
std::string describe(const ZrDbEvalVariant& value);
// "[1,2,3]".
std::string describe(const ZrArray<short>& indexes);
// The parameter's name, or "null".
std::string describe(const ZrParameter* parameter);

} // namespace ZrTest

void PrintTo(const ZrString& text, std::ostream* out);
void PrintTo(const ZrDbEvalVariant& value, std::ostream* out);
