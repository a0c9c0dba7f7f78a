// ZrDefaultRuntimeServices.cpp - the built-in host's runtime services.
#include "platform/ZrDefaultRuntimeServices.h"

#include <cstdio>
#include <cstdlib>

namespace ZrHost {

// Reports an empty runtime: no registry, no loaded modules, and module, library and string loads
// that fail. Only abort has an effect.
ZrRxDictionary* DefaultRuntimeServices::systemRegistry() { return nullptr; }

bool DefaultRuntimeServices::isModuleLoaded(const wchar_t*) { return false; }

bool DefaultRuntimeServices::loadModule(const wchar_t*, bool, bool) { return false; }

HMODULE DefaultRuntimeServices::loadLibrary(const wchar_t*, HANDLE, unsigned long) {
    return nullptr;
}

// The text argument stays untouched, so callers must test the result before using it.
bool DefaultRuntimeServices::loadString(HMODULE, unsigned int, ZrString&) { return false; }

void DefaultRuntimeServices::abort(const wchar_t* message) {
    std::fprintf(stderr, "%s\n", ZrString(message).toUtf8().c_str());
    // std::abort need not flush streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace ZrHost
