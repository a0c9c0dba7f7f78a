// ZrModuleEntry.cpp - the host's load and unload messages.
#include <zrparameter/module/ZrModuleEntry.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/module/ZrPluginModule.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>

#include "module/ZrModuleStateUpdate.h"

namespace {

// The module linker of the host's system registry, when the object registered
// there is one.
ZrRxDynamicLinker* findLinker() {
    ZrRxDictionary* registry = zrrxSysRegistry();
    ZrRxObject* object = registry ? registry->at(L"DynamicLinker") : nullptr;
    const ZrRxClass* cls = object ? object->isA() : nullptr;
    if (!cls || !cls->isDerivedFrom(ZrRxDynamicLinker::desc()))
        return nullptr;
    return static_cast<ZrRxDynamicLinker*>(object);
}

void load(void* applicationHandle) {
    if (ZrRxDynamicLinker* linker = findLinker())
        linker->unlockApplication(applicationHandle);
    if (ZrRxDynamicLinker* linker = findLinker())
        linker->registerAppMDIAware(applicationHandle);
    ZrModuleState::setResourceModule(nullptr);
    // LoadLibraryExW of the operating system, reached through the host's runtime
    // services so that a scripted host can stand in for it.
    ZrModuleState::setResourceModule(
        ZrHost::runtime().loadLibrary(L"ZrParameterRes.dll", nullptr, ZrWin::kLoadAsImageResource));
}

} // namespace

// A C entry point lets no exception through: the host hears kRetError instead.
int zrrxEntryPoint(int message, void* applicationHandle) {
    return ZrRx::guardedEntry([&] {
        if (message == ZrRx::kInitAppMsg)
            load(applicationHandle);
        else if (message == ZrRx::kUnloadAppMsg)
            ZrParameterManager::destroy();
    });
}
