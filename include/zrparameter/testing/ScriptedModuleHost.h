// ScriptedModuleHost.h - runtime services for tests of the module entry.
//
// The system registry is the test's own dictionary (or none), and every
// LoadLibraryExW is recorded as "loadLibrary(ZrParameterRes.dll,null,34)" (file
// handle shown as null or object, then the flags) and answered with
// `libraryAnswer`. Everything else is the built-in host's. setResourceModule
// uses it to set the framework's resource module through its load message.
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

// Makes `module` the framework's resource module the way a host does, with the
// load message, under runtime services that answer `module` for the resource
// library and have no module linker to register with.
void setResourceModule(HMODULE module);

// Puts the framework's resource module back as the scope found it.
class ScopedResourceModule {
public:
    ScopedResourceModule();
    ~ScopedResourceModule();
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    HMODULE mSaved;
};

} // namespace ZrTest
