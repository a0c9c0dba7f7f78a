// fuzz_value_text.cpp - value and unit text: parsing, formatting, rewriting.
//
// The first bytes choose the unit and precision settings and the operation;
// the rest is the text, read as UTF-8.
//  - stringToEvalVariant leaves the value untouched on failure; what it reads
//    is in range and formats back to text that reads as the same value.
//  - ConvertToCurrentPrecision is idempotent: a rewritten text rewrites to
//    itself. An angle constant in degrees units comes out within one turn.
//  - The built-in host's distance formatting reads back within its precision.
#include "FuzzCheck.h"

#include <zrparameter/editing/ZrParameterUtil.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrHostApi.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

void checkParse(const ZrString& text, const ZrDbEvalVariant& start) {
    ZrDbEvalVariant value = start;
    const Zrk::ErrorStatus status = ZrParameterUtil::stringToEvalVariant(text, value);
    if (status != Zrk::statusOk) {
        ZR_FUZZ_CHECK(value == start);
        return;
    }
    ZR_FUZZ_CHECK(value.getType() == start.getType());
    switch (value.getType()) {
    case ZrDb::kDwgReal:
        ZR_FUZZ_CHECK(std::isfinite(value.realValue()));
        break;
    case ZrDb::kDwgInt16:
        ZR_FUZZ_CHECK(value.int16Value() >= -32767);
        break;
    case ZrDb::kDwgText:
        ZR_FUZZ_CHECK(value.textValue().compare(text) == 0);
        return;
    default:
        break;
    }
    ZrDbEvalVariant again = start;
    ZR_FUZZ_CHECK(ZrParameterUtil::stringToEvalVariant(ZrParameterUtil::evalVariantToString(value),
                                                       again) == Zrk::statusOk);
    ZR_FUZZ_CHECK(again == value);
}

void checkConvert(const ZrString& text, bool isAngular, bool keepCurrentUnits) {
    ZrString converted = text;
    ZrParameterUtil::ConvertToCurrentPrecision(converted, isAngular, keepCurrentUnits);
    ZrString twice = converted;
    ZrParameterUtil::ConvertToCurrentPrecision(twice, isAngular, keepCurrentUnits);
    ZR_FUZZ_CHECK(twice.compare(converted) == 0);

    short angularUnits = -1;
    ZrDbEvalVariant constant;
    if (!isAngular || zredGetVar(L"AUNITS", angularUnits) != hostCallOk || angularUnits != 0 ||
        !zrdbIsExpressionAConstant(text.kwszPtr(), constant))
        return;
    ZrDbEvalVariant degrees;
    ZR_FUZZ_CHECK(zrdbIsExpressionAConstant(converted.kwszPtr(), degrees));
    const double turn =
        degrees.getType() == ZrDb::kDwgReal ? degrees.realValue() : degrees.int32Value();
    ZR_FUZZ_CHECK(std::fabs(turn) <= 360.5);
}

void checkDistanceFormat(double value, int unit, int precision) {
    wchar_t buffer[256] = {};
    if (zrdbRToS(value, unit, precision, buffer, 256) != hostCallOk)
        return;
    double read = 0.0;
    const int status = zrdbDisToF(buffer, unit, &read);
    // Rounded to few digits, the largest reals print beyond the range of a double.
    if (std::fabs(value) > 1e307 && status != hostCallOk)
        return;
    ZR_FUZZ_CHECK(status == hostCallOk);
    const double step = std::pow(10.0, -precision);
    const double allowed = unit == 1 ? std::fabs(value) * 5.0 * step : 0.5 * step;
    ZR_FUZZ_CHECK(std::fabs(read - value) <= allowed * (1.0 + 1e-9) + std::fabs(value) * 1e-15);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ZrHost::CoreServices& core = ZrHost::core();
    core.setVariable(L"LUNITS", input.ConsumeIntegralInRange<short>(1, 5));
    core.setVariable(L"LUPREC", input.ConsumeIntegralInRange<short>(0, 8));
    core.setVariable(L"AUNITS", input.ConsumeIntegralInRange<short>(0, 4));
    core.setVariable(L"AUPREC", input.ConsumeIntegralInRange<short>(0, 8));
    const int operation = input.ConsumeIntegralInRange(0, 3);
    const bool flag = input.ConsumeBool();

    switch (operation) {
    case 0: {
        const ZrString text = ZrString::fromUtf8(input.ConsumeRemainingBytesAsString());
        checkParse(text, ZrDbEvalVariant(2.5));
        checkParse(text, ZrDbEvalVariant(std::int32_t{7}));
        checkParse(text, ZrDbEvalVariant(std::int16_t{7}));
        checkParse(text, ZrDbEvalVariant(L"text"));
        ZrDbEvalVariant untyped;
        ZR_FUZZ_CHECK(ZrParameterUtil::stringToEvalVariant(text, untyped) ==
                      Zrk::statusUntypedValue);
        ZR_FUZZ_CHECK(untyped.getType() == ZrDb::kDwgNull);
        break;
    }
    case 1:
    case 2:
        checkConvert(ZrString::fromUtf8(input.ConsumeRemainingBytesAsString()), operation == 1,
                     flag);
        break;
    default: {
        const int unit = input.ConsumeIntegralInRange(1, 2);
        const int precision = input.ConsumeIntegralInRange(0, 8);
        const double value = input.ConsumeFloatingPoint<double>();
        if (std::isfinite(value))
            checkDistanceFormat(value, unit, precision);
        break;
    }
    }
    return 0;
}
