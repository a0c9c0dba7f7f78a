// ZrModuleState.h - module-wide state kept from the host's load message.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

namespace ZrModuleState {

// The resource module "ZrParameterRes.dll" opened at load; null before load and
// when it could not be opened.
ZR_PARAMETER_API HMODULE resourceModule();
ZR_PARAMETER_API void setResourceModule(HMODULE module);

} // namespace ZrModuleState
