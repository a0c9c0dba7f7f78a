// freed_at_exit - what the framework keeps for the whole process is freed when
// the process exits, and whatever asks for it afterwards reads no freed memory.
//
//   registry        the built-in system registry; asked for afterwards, it is null.
//   property-names  the table of shared property names; a property that outlives
//                   it frees its name, and one made afterwards has a name of its own.
//
// The check runs from an exit handler registered before the object is made, so
// it runs after the object's destructor. Exit status 0 when all holds.
#include "FaultInjection.h"

#include <zrparameter/model/ZrValueProperty.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrRxDictionary.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

long gBlocksBefore = 0;
const char* gWhat = "";
// Made after the table of property names, and freed after it went.
std::unique_ptr<ZrValueProperty> gLateProperty;

void fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    _exit(1);
}

void checkBlocks() {
    const long left = FaultInjection::liveAllocations() - gBlocksBefore;
    if (left != 0) {
        std::fprintf(stderr, "%ld blocks of the %s left at exit\n", left, gWhat);
        _exit(1);
    }
}

void checkRegistryAtExit() {
    checkBlocks();
    if (zrrxSysRegistry() != nullptr)
        fail("the system registry is still answered after its destruction");
    std::printf("the system registry was freed at exit\n");
}

void checkPropertyNamesAtExit() {
    gLateProperty.reset();
    {
        const ZrValueProperty late(L"Weight", ZrDbEvalVariant(1.0));
        const ZrValueProperty copy = late;
        if (copy.getName().compare(L"Weight") != 0 || &copy.getName() != &late.getName())
            fail("a property made after the table of names went does not keep its name");
    }
    checkBlocks();
    std::printf("the table of property names was freed at exit\n");
}

int registryAtExit() {
    ZrHost::runtime(); // the built-in services themselves stay for good
    gBlocksBefore = FaultInjection::liveAllocations();
    std::atexit(checkRegistryAtExit);
    if (!zrrxSysRegistry() || !zrrxSysRegistry()->at(L"DynamicLinker"))
        fail("no module linker in the system registry");
    return 0;
}

int propertyNamesAtExit() {
    gBlocksBefore = FaultInjection::liveAllocations();
    std::atexit(checkPropertyNamesAtExit);
    gLateProperty = std::make_unique<ZrValueProperty>(L"Weight", ZrDbEvalVariant(2.0));
    const ZrValueProperty shared(L"Weight", ZrDbEvalVariant(3.0));
    ZrValueProperty renamed(L"Height", ZrDbEvalVariant(4.0));
    renamed = shared;
    if (&renamed.getName() != &gLateProperty->getName())
        fail("two properties of one name do not share it");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool names = argc > 1 && std::strcmp(argv[1], "property-names") == 0;
    gWhat = names ? "table of property names" : "system registry";
    return names ? propertyNamesAtExit() : registryAtExit();
}
