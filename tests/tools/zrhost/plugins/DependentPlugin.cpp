// DependentPlugin.cpp - a plug-in that imports a library (Dependency.cpp) which
// lies neither beside it nor beside the host.
#include <zrparameter/ZrParameters.h>

#if defined(_WIN32)
extern "C" __declspec(dllimport) int zrDependencyAnswer();
#else
extern "C" int zrDependencyAnswer();
#endif

ZR_MODULE_EXPORT int zrrxEntryPoint(int, void*) {
    return zrDependencyAnswer() == 42 ? ZrRx::kRetOK : 1;
}
