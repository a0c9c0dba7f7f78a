// VersionedPlugin.cpp - a plug-in that exports its own interface version,
// ZR_TEST_API_VERSION: the host's own, or another that the host refuses.
#include <zrparameter/ZrParameters.h>

#include <cstdio>

// Answers like the framework's first call of a handshake; the host checks no more.
ZR_MODULE_EXPORT int zrrxGetApiVersion(int) {
    return static_cast<int>(ZR_TEST_API_VERSION);
}

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    if (message == ZrRx::kInitAppMsg)
        std::printf("[versioned 0x%x] load\n", static_cast<unsigned>(ZR_TEST_API_VERSION));
    return ZrRx::kRetOK;
}
