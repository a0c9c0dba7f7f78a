// ScriptedUnitsDbServices.cpp - a database host for tests that records expression
// and unit-formatting calls and answers as told.
#include <zrparameter/testing/ScriptedUnitsDbServices.h>

#include <algorithm>

namespace ZrTest {

// Records expression and unit formatting calls, with their arguments, and answers them from
// scripted fields. Real and angle formatting share format() and differ only in the list they
// record to. Only the constant test can fall back to the default services, when no answer is set.
bool ScriptedUnitsDbServices::isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) {
    constantQueries.push_back(text ? text : L"(null)");
    if (!constantAnswer)
        return DefaultDbServices::isExpressionAConstant(text, value);
    value = *constantAnswer;
    return true;
}

int ScriptedUnitsDbServices::realToString(double value, int unit, int precision, wchar_t* buffer,
                                          std::size_t capacity) {
    return format(realCalls, value, unit, precision, buffer, capacity);
}

int ScriptedUnitsDbServices::angleToString(double radians, int unit, int precision, wchar_t* buffer,
                                           std::size_t capacity) {
    return format(angleCalls, radians, unit, precision, buffer, capacity);
}

int ScriptedUnitsDbServices::distanceToReal(const wchar_t* text, int unit, double* value) {
    distanceCalls.push_back({text ? text : L"(null)", unit});
    // The output is written only on success, so after a scripted failure the caller's value is
    // unchanged.
    if (distanceAnswer == hostCallOk)
        *value = distanceValue;
    return distanceAnswer;
}

int ScriptedUnitsDbServices::format(std::vector<FormatCall>& calls, double value, int unit,
                                    int precision, wchar_t* buffer, std::size_t capacity) {
    // Must be checked before anything is written below; it records whether the caller passed a
    // fully cleared buffer.
    const bool zeroed = std::all_of(buffer, buffer + capacity, [](wchar_t c) { return c == 0; });
    calls.push_back({value, unit, precision, capacity, zeroed});
    // The first case fills every place and leaves no terminator. Otherwise the text is copied only
    // if its terminator fits too: "12" needs a capacity of 3, and with 2 the buffer stays
    // untouched. formatAnswer is returned whichever case applies.
    if (fillWithoutTerminator)
        std::fill(buffer, buffer + capacity, L'x');
    else if (formatText.size() < capacity)
        std::copy(formatText.c_str(), formatText.c_str() + formatText.size() + 1, buffer);
    return formatAnswer;
}

} // namespace ZrTest
