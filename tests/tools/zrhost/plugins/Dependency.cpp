// Dependency.cpp - a library a plug-in imports, in two copies: the real one in a
// folder of its own and a planted one (ZR_PLANTED) in the folder the host runs
// in, which says so when it is loaded. Nothing may load the planted one.
#include <zrparameter/module/ZrModuleExport.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#if defined(ZR_PLANTED)
namespace {
void sayPlanted() {
    const char text[] = "the planted library ran\n";
#if defined(_WIN32)
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, sizeof text - 1, &written, nullptr);
#else
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, text, sizeof text - 1);
#endif
}
} // namespace

#if defined(_WIN32)
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        sayPlanted();
    return TRUE;
}
#else
__attribute__((constructor)) void plantedLibraryLoaded() {
    sayPlanted();
}
#endif
#endif

ZR_MODULE_EXPORT int zrDependencyAnswer() {
    return 42;
}
