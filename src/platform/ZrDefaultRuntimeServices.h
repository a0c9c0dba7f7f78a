// ZrDefaultRuntimeServices.h - the built-in host's runtime services.
#pragma once

#include "platform/ZrHost.h"

namespace ZrHost {

// Stands in for the runtime group until another is installed through ZrHost::install. Its abort
// must not return, as callers are compiled on the promise that control ends there.
class ZR_PARAMETER_API DefaultRuntimeServices : public RuntimeServices {
public:
    ZrRxDictionary* systemRegistry() override;
    bool isModuleLoaded(const wchar_t* moduleName) override;
    bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) override;
    HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) override;
    bool loadString(HMODULE module, unsigned int id, ZrString& text) override;
    [[noreturn]] void abort(const wchar_t* message) override;
};

} // namespace ZrHost
