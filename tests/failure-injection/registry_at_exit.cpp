// registry_at_exit - the built-in system registry is freed when the process
// exits, and asking for it afterwards answers null instead of reading freed memory.
//
// The check runs from an exit handler registered before the registry is made, so
// it runs after the registry's destructor. Exit status 0 when both hold.
#include "FaultInjection.h"

#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrRxDictionary.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

long gBlocksBefore = 0;

void checkAtExit() {
    const long left = FaultInjection::liveAllocations() - gBlocksBefore;
    if (left != 0) {
        std::fprintf(stderr, "%ld blocks of the system registry left at exit\n", left);
        _exit(1);
    }
    if (zrrxSysRegistry() != nullptr) {
        std::fprintf(stderr, "the system registry is still answered after its destruction\n");
        _exit(1);
    }
    std::printf("the system registry was freed at exit\n");
}

} // namespace

int main() {
    ZrHost::runtime(); // the built-in services themselves stay for good
    gBlocksBefore = FaultInjection::liveAllocations();
    std::atexit(checkAtExit);
    if (!zrrxSysRegistry() || !zrrxSysRegistry()->at(L"DynamicLinker")) {
        std::fprintf(stderr, "no module linker in the system registry\n");
        return 1;
    }
    return 0;
}
