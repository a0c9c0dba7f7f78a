// ScriptedModuleHost.cpp - runtime services for tests of the module entry.
#include <zrparameter/testing/ScriptedModuleHost.h>

#include <zrparameter/module/ZrModuleEntry.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/platform/ZrHost.h>

namespace ZrTest {

// Logs library loads and answers them with a chosen module, which lets tests set the resource
// module through the real module entry. ScopedResourceModule remembers the current module and puts
// it back by running that entry again.
HMODULE ScriptedModuleHost::loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) {
    calls.push_back("loadLibrary(" + ZrString(fileName).toUtf8() + "," +
                    (file ? "object" : "null") + "," + std::to_string(flags) + ")");
    return libraryAnswer;
}

void setResourceModule(HMODULE module) {
    ScriptedModuleHost host;
    host.libraryAnswer = module;
    // Declared after host, so the installation ends before the host it refers to is destroyed.
    ZrHost::ScopedInstall<ZrHost::RuntimeServices> install(host);
    zrrxEntryPoint(ZrRx::kInitAppMsg, nullptr);
}

ScopedResourceModule::ScopedResourceModule() : mSaved(ZrModuleState::resourceModule()) {}

ScopedResourceModule::~ScopedResourceModule() {
    setResourceModule(mSaved);
}

} // namespace ZrTest
