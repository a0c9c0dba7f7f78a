/// @file
/// ZrModuleState.h - module-wide state kept from the host's load message.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

/// The framework module's own state.
namespace ZrModuleState {

/// The resource module "ZrParameterRes.dll" opened at load; null before load and
/// when it could not be opened.
/// It is never closed.
ZR_PARAMETER_API HMODULE resourceModule();

} // namespace ZrModuleState
