// ScriptedModuleHost.h - runtime services for tests of the module entry.
//
// The system registry is the test's own dictionary (or none), and every
// LoadLibraryExW is recorded as "loadLibrary(ZrParameterRes.dll,null,1)" (file
// handle shown as null or object, then the flags) and answered with
// `libraryAnswer`. Everything else is the built-in host's.
#pragma once

#include <zrparameter/host/ZrDefaultRuntimeServices.h>
#include <zrparameter/platform/ZrRxDictionary.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ZrTest {

class ScriptedModuleHost : public ZrHost::DefaultRuntimeServices {
public:
    ZrRxDictionary* systemRegistry() override { return registry; }
    HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) override;

    ZrRxDictionary* registry = nullptr;
    HMODULE libraryAnswer = nullptr;
    std::vector<std::string> calls;
};

// An opaque module handle for tests; never dereferenced.
inline HMODULE fakeModule(std::uintptr_t value) {
    return reinterpret_cast<HMODULE>(value);
}

} // namespace ZrTest
