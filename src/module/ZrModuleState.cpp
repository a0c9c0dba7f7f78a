// ZrModuleState.cpp - module-wide state kept from the host's load message.
#include <zrparameter/module/ZrModuleState.h>

#include "module/ZrModuleStateUpdate.h"

namespace ZrModuleState {

namespace {
HMODULE gResourceModule = nullptr;
}

HMODULE resourceModule() {
    return gResourceModule;
}

void setResourceModule(HMODULE module) {
    gResourceModule = module;
}

} // namespace ZrModuleState
