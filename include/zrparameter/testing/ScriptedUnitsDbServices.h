// ScriptedUnitsDbServices.h - a database host for tests that records expression
// and unit-formatting calls and answers as told.
//
// Constant expressions are evaluated by the built-in host unless an answer is
// scripted. The formatting calls record their arguments, and whether the buffer
// came zero-filled, then write the scripted text into the buffer whatever they
// answer, so that a caller that ignores a failure shows.
#pragma once

#include <zrparameter/host/ZrDefaultDbServices.h>

#include <optional>
#include <string>
#include <vector>

namespace ZrTest {

struct FormatCall {
    double value;
    int unit;
    int precision;
    std::size_t capacity;
    bool bufferZeroed;
};

struct DistanceCall {
    std::wstring text;
    int unit;
};

class ScriptedUnitsDbServices : public ZrHost::DefaultDbServices {
public:
    bool isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) override;
    int realToString(double value, int unit, int precision, wchar_t* buffer,
                     std::size_t capacity) override;
    int angleToString(double radians, int unit, int precision, wchar_t* buffer,
                      std::size_t capacity) override;
    int distanceToReal(const wchar_t* text, int unit, double* value) override;

    std::optional<ZrDbEvalVariant>
        constantAnswer; // a constant of this value, instead of evaluating
    std::vector<std::wstring> constantQueries;

    std::vector<FormatCall> realCalls;
    std::vector<FormatCall> angleCalls;
    int formatAnswer = hostCallOk;
    std::wstring formatText = L"formatted";
    bool fillWithoutTerminator = false; // a faulty host: every slot written, no zero

    std::vector<DistanceCall> distanceCalls;
    int distanceAnswer = hostCallOk;
    double distanceValue = 12.5;

private:
    int format(std::vector<FormatCall>& calls, double value, int unit, int precision,
               wchar_t* buffer, std::size_t capacity);
};

} // namespace ZrTest
