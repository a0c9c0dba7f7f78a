// ZrParameterUtil.cpp - value and unit utilities for showing and editing parameter values.
#include <zrparameter/editing/ZrParameterUtil.h>

#include "platform/ZrNumberText.h"
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/platform/ZrHostApi.h>
#include <zrparameter/platform/ZrResource.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ZrParameterUtil {

namespace {

// Counted in wide characters, including the terminating zero.
constexpr std::size_t kBufferCapacity = 256;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// Kept as a 64-bit value so the comparison happens at the width of the scanned number, before any
// narrowing.
constexpr std::int64_t kInt16Limit = 32767;
// These three are values of LUNITS; linearUnitMode also passes kDecimalUnits on to the host's
// formatting call.
constexpr int kArchitecturalUnits = 4;
constexpr int kEngineeringUnits = 3;
constexpr int kDecimalUnits = 2;

using ZrNumberText::Scan;

// The number must fill the text apart from trailing blanks. On failure `value` keeps what it held,
// so a caller can go on using the old value.
Zrk::ErrorStatus parseReal(const ZrString& text, ZrDbEvalVariant& value) {
    double number = 0.0;
    const wchar_t* end = text.kwszPtr();
    if (ZrNumberText::scanReal(text.kwszPtr(), number, end) != Scan::ok ||
        !ZrNumberText::isBlank(end))
        return Zrk::statusInvalidInput;
    value = number;
    return Zrk::statusOk;
}

// Scans in 64 bits so that an input such as 2147483648 shows up as too large instead of wrapping
// to a negative number.
Zrk::ErrorStatus parseInt32(const ZrString& text, ZrDbEvalVariant& value) {
    std::int64_t number = 0;
    const wchar_t* end = text.kwszPtr();
    if (ZrNumberText::scanInteger(text.kwszPtr(), number, end) != Scan::ok ||
        !ZrNumberText::isBlank(end) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return Zrk::statusInvalidInput;
    // The cast chooses the variant's 32-bit form, so the value keeps the type by which
    // stringToEvalVariant picked this parser.
    value = static_cast<std::int32_t>(number);
    return Zrk::statusOk;
}

// -32768 is refused although a 16-bit integer holds it: the range is symmetric.
Zrk::ErrorStatus parseInt16(const ZrString& text, ZrDbEvalVariant& value) {
    std::int64_t number = 0;
    const wchar_t* end = text.kwszPtr();
    if (ZrNumberText::scanInteger(text.kwszPtr(), number, end) != Scan::ok ||
        number < -kInt16Limit || number > kInt16Limit)
        return Zrk::statusInvalidInput;
    // The range check above makes this narrowing lossless.
    value = static_cast<std::int16_t>(number);
    return Zrk::statusOk;
}

// The degrees a constant expression stands for; false for a text that is not
// a constant or whose result is neither an integer nor a real.
bool constantDegrees(const ZrString& text, double& degrees) {
    ZrDbEvalVariant constant;
    if (!zrdbIsExpressionAConstant(text.kwszPtr(), constant))
        return false;
    // Both the result kind and the storage type must agree before the number is read, since each
    // accessor fits only certain stored types.
    const ZrDb::DwgDataType type = constant.getType();
    if (constant.resultType() == ZrDb::kResultInteger &&
        (type == ZrDb::kDwgInt16 || type == ZrDb::kDwgInt32 || type == ZrDb::kDwgInt64)) {
        degrees = static_cast<double>(constant.int64Value());
        return true;
    }
    if (constant.resultType() == ZrDb::kResultReal && type == ZrDb::kDwgReal) {
        degrees = constant.realValue();
        return true;
    }
    return false;
}

// Drops whole turns beyond a full one; a full turn itself stays.
double reducedRadians(double radians) {
    // A full turn is let through because fmod would turn it into 0 and 360 degrees would show as
    // no angle at all.
    if (std::fabs(radians) <= kTwoPi)
        return radians;
    // The remainder is taken of the magnitude and the sign put back. 450 degrees is about 7.854
    // radians and becomes 1.571, a quarter turn; -450 degrees becomes -1.571.
    const double reduced = std::fmod(std::fabs(radians), kTwoPi);
    return radians < 0.0 ? -reduced : reduced;
}

// What a host's formatting call left in `buffer`, read no further than the
// buffer even when the host wrote no terminating zero.
ZrString formattedText(wchar_t (&buffer)[kBufferCapacity]) {
    buffer[kBufferCapacity - 1] = L'\0';
    return ZrString(buffer);
}

// Rewrites the text in place, and leaves it as it was when it is no constant or the host can't
// format it. An expression that names another parameter thus stays readable as typed.
void convertAngle(ZrString& text) {
    double degrees = 0.0;
    if (!constantDegrees(text, degrees))
        return;
    double product = degrees * kPi;
    // Multiplying by pi before dividing by 180 overflows for degrees beyond about 5.7e307. fmod by
    // 360 is exact and keeps the sign, so the angle's direction survives.
    if (!std::isfinite(product)) // too large to convert: drop whole turns first, exactly
        product = std::fmod(degrees, 360.0) * kPi;
    const double radians = reducedRadians(product / 180.0);
    wchar_t buffer[kBufferCapacity] = {};
    if (zrdbAngToS(radians, -1, -1, buffer, kBufferCapacity) == hostCallOk)
        text = formattedText(buffer);
}

// Engineering and architectural units become decimal unless the current units are kept.
int linearUnitMode(bool keepCurrentUnits) {
    // A result of -1 leaves the choice to the current units. With LUNITS at 4 the result is 2,
    // with LUNITS at 1 it is -1.
    if (keepCurrentUnits)
        return -1;
    short units = 0;
    zredGetVar(L"LUNITS", units);
    return units == kEngineeringUnits || units == kArchitecturalUnits ? kDecimalUnits : -1;
}

// Goes through a number: the host reads the text as a distance, then writes it in the chosen unit
// mode. If either call fails, the text stays unchanged.
void convertDistance(ZrString& text, bool keepCurrentUnits) {
    double distance = 0.0;
    if (zrdbDisToF(text.kwszPtr(), -1, &distance) != hostCallOk)
        return;
    wchar_t buffer[kBufferCapacity] = {};
    if (zrdbRToS(distance, linearUnitMode(keepCurrentUnits), -1, buffer, kBufferCapacity) ==
        hostCallOk)
        text = formattedText(buffer);
}

// The sign is kept while widening, so a negative setting comes out as a very large unsigned
// number.
unsigned int variableWidened(const wchar_t* name) {
    short value = 0;
    zredGetVar(name, value);
    return static_cast<unsigned int>(static_cast<int>(value));
}

} // namespace

ZrString getResourceString(unsigned int id) {
    ZrString text;
    // A failed load gives an empty string, so callers need no separate status.
    if (!text.loadString(ZrRxResourceInstance(ZrModuleState::resourceModule()), id))
        text = ZrString();
    return text;
}

double evalVarInDouble(const ZrDbEvalVariant& value) {
    switch (value.getType()) {
    case ZrDb::kDwgReal:
        return value.realValue();
    case ZrDb::kDwgInt32:
        return static_cast<double>(value.int32Value());
    case ZrDb::kDwgInt16:
        return static_cast<double>(value.int16Value());
    default:
        // -1.0 is also a legitimate value, so a caller that must tell the two apart has to check
        // the type first.
        return -1.0;
    }
}

ZrString evalVariantToString(const ZrDbEvalVariant& value) {
    return zrdbEvalVariantToString(value);
}

// `value` is both input and output: the type it holds on entry decides how the text is read, and
// it is replaced only on success. An untyped value is refused because nothing says which parser
// applies.
Zrk::ErrorStatus stringToEvalVariant(const ZrString& text, ZrDbEvalVariant& value) {
    switch (value.getType()) {
    case ZrDb::kDwgNull:
        return Zrk::statusUntypedValue;
    case ZrDb::kDwgReal:
        return parseReal(text, value);
    case ZrDb::kDwgInt32:
        return parseInt32(text, value);
    case ZrDb::kDwgInt16:
        return parseInt16(text, value);
    case ZrDb::kDwgText:
        value = text;
        return Zrk::statusOk;
    default:
        return Zrk::statusNotSupported;
    }
}

// `keepCurrentUnits` matters only for distances; angles take no notice of it.
void ConvertToCurrentPrecision(ZrString& text, bool isAngular, bool keepCurrentUnits) {
    if (isAngular)
        convertAngle(text);
    else
        convertDistance(text, keepCurrentUnits);
}

// All four outputs are overwritten on each call, and the result is true in every case.
bool getSysVarUnitsAndPrecision(unsigned int& linearPrecision, unsigned int& linearUnits,
                                unsigned int& angularPrecision, unsigned int& angularUnits) {
    linearPrecision = variableWidened(L"LUPREC");
    linearUnits = variableWidened(L"LUNITS");
    angularPrecision = variableWidened(L"AUPREC");
    angularUnits = variableWidened(L"AUNITS");
    return true;
}

} // namespace ZrParameterUtil
