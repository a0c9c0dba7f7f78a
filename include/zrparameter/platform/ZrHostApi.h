/// @file
/// ZrHostApi.h - the host's free functions for notifications, abort, system
/// variables, expressions and unit formatting.
///
/// Each forwards to the installed host (ZrHost.h). The formatting and parsing
/// functions answer hostCallOk on success; unit and precision -1 mean the
/// current settings ("LUNITS"/"LUPREC" for distances, "AUNITS"/"AUPREC" for
/// angles).
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

#include <cstddef>

/// @{
/// The start and the end of a modeless operation made in a command's name.
ZR_PLATFORM_API void zredSendModelessOperationStart(const wchar_t* commandName);
ZR_PLATFORM_API void zredSendModelessOperationEnded(const wchar_t* context);
/// @}

/// Ends the host with `message`.
[[noreturn]] ZR_PLATFORM_API void zrrx_abort(const wchar_t* message);

/// Reads a system variable as a 16-bit integer into `value`.
/// hostCallOk on success; `value` is then set.
ZR_PLATFORM_API int zredGetVar(const wchar_t* name, short& value);

/// True when `text` is a constant expression; `value` then holds its value, with
/// the result type code 90 (integer) or 40 (real).
ZR_PLATFORM_API bool zrdbIsExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value);
/// The host's text form of a value.
ZR_PLATFORM_API ZrString zrdbEvalVariantToString(const ZrDbEvalVariant& value);

/// @{
/// A distance or an angle (in radians) as text, into `buffer` of `capacity`
/// wide characters including the terminator.
/// hostCallOk on success.
ZR_PLATFORM_API int zrdbRToS(double value, int unit, int precision, wchar_t* buffer,
                             std::size_t capacity);
ZR_PLATFORM_API int zrdbAngToS(double radians, int unit, int precision, wchar_t* buffer,
                               std::size_t capacity);
/// @}
/// A distance text as a real.
/// hostCallOk on success; `value` is then set.
ZR_PLATFORM_API int zrdbDisToF(const wchar_t* text, int unit, double* value);
