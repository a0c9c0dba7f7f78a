/// @file
/// ZrParameterUtil.h - value and unit utilities for showing and editing parameter values.
///
/// Free functions that load localised strings from the resource module, convert
/// between typed values and text, rewrite a distance or angle text in the
/// current unit and precision settings, and read those settings. None keeps
/// state.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

/// Value and unit utilities for modules that show and edit parameter values.
namespace ZrParameterUtil {

/// String resource `id` of the resource module, or an empty string.
/// The resource module is "ZrParameterRes.dll", opened by the framework's load message
/// (ZrModuleState::resourceModule()).
ZR_PARAMETER_API ZrString getResourceString(unsigned int id);

/// A real, 32-bit or 16-bit integer value as a double; -1.0 for any other type.
/// A genuine -1 reads the same: check the type first where that matters.
ZR_PARAMETER_API double evalVarInDouble(const ZrDbEvalVariant& value);

/// The host's text form of `value`.
ZR_PARAMETER_API ZrString evalVariantToString(const ZrDbEvalVariant& value);

/// Parses `text` into `value`, keeping its type; `value` is left as it was on
/// every failure.
///  - real: one number and nothing but white space after it; decimal or
///    exponent notation, finite (not "inf", "nan" or hexadecimal);
///  - 32-bit integer: one integer and nothing but white space after it, within
///    the 32-bit signed range;
///  - 16-bit integer: the leading integer, the rest ignored, within -32767..32767;
///  - text: the text itself.
/// statusInvalidInput when the text does not parse or is out of range,
/// statusUntypedValue for an untyped value, statusNotSupported for other types.
ZR_PARAMETER_API Zrk::ErrorStatus stringToEvalVariant(const ZrString& text, ZrDbEvalVariant& value);

/// Rewrites `text` in the current precision: an angle constant in degrees in the
/// current angular units (turns beyond a full one dropped, the sign kept), or a
/// distance in the current linear units, decimal instead of engineering or
/// architectural units unless `keepCurrentUnits`. The text stays as it was when
/// any step fails.
/// The host's parsing and formatting calls succeed with hostCallOk, not statusOk (see
/// ZrErrorStatus.h); the text is replaced only then.
ZR_PARAMETER_API void ConvertToCurrentPrecision(ZrString& text, bool isAngular,
                                                bool keepCurrentUnits);

/// Reads "LUPREC", "LUNITS", "AUPREC" and "AUNITS" in that order, each widened
/// with its sign; a variable the host cannot supply reads as 0. Always true.
ZR_PARAMETER_API bool getSysVarUnitsAndPrecision(unsigned int& linearPrecision,
                                                 unsigned int& linearUnits,
                                                 unsigned int& angularPrecision,
                                                 unsigned int& angularUnits);

} // namespace ZrParameterUtil
