// ScriptedModuleLoader.h - runtime services for tests that script module loading.
//
// isModuleLoaded answers from a set of loaded module names; loadModule records
// the call, runs an optional step (as a module's own start-up would, e.g. a
// palette module installing its host) and, if told to, marks the module loaded.
// Calls are recorded as "isModuleLoaded(ZrParameter.zmx)" and
// "loadModule(ZrParameter.zmx,false,true)". Everything else is the built-in host's.
#pragma once

#include <zrparameter/host/ZrDefaultRuntimeServices.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ZrTest {

class ScriptedModuleLoader : public ZrHost::DefaultRuntimeServices {
public:
    ScriptedModuleLoader() = default;
    // Records into `log`, so that the calls interleave with what others record there.
    explicit ScriptedModuleLoader(std::vector<std::string>& log) : mpLog(&log) {}

    bool isModuleLoaded(const wchar_t* moduleName) override;
    bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) override;

    const std::vector<std::string>& calls() const { return *mpLog; }

    std::set<std::wstring> loaded;
    std::function<void(const std::wstring& moduleName)> onLoad;
    bool loadSucceeds = true; // a successful load marks the module loaded

private:
    std::vector<std::string> mOwnLog;
    std::vector<std::string>* mpLog = &mOwnLog;
};

} // namespace ZrTest
