// ZrModuleStateUpdate.h - what the load message changes of the module-wide state.
//
// Internal to the framework: only the module entry sets the resource module.
#pragma once

#include <zrparameter/platform/ZrWindowsTypes.h>

namespace ZrModuleState {

// Replaces the resource module handle.
void setResourceModule(HMODULE module);

} // namespace ZrModuleState
