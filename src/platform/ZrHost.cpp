// ZrHost.cpp - the installed host services of each group.
#include <zrparameter/platform/ZrHost.h>

#include <zrparameter/host/ZrDefaultCoreServices.h>
#include <zrparameter/host/ZrDefaultDbServices.h>
#include <zrparameter/host/ZrDefaultHeapServices.h>
#include <zrparameter/host/ZrDefaultRuntimeServices.h>

namespace ZrHost {

DbServices::~DbServices() = default;
CoreServices::~CoreServices() = default;
RuntimeServices::~RuntimeServices() = default;
HeapServices::~HeapServices() = default;

namespace {

// The built-in hosts are never destroyed, so that no exit-time destructor can
// run while a module still calls into them.
template <typename Default> Default& builtIn() {
    static Default* services = new Default();
    return *services;
}

DbServices* gDb = nullptr;
CoreServices* gCore = nullptr;
RuntimeServices* gRuntime = nullptr;
HeapServices* gHeap = nullptr;

} // namespace

DbServices& db() {
    return gDb ? *gDb : builtIn<DefaultDbServices>();
}
CoreServices& core() {
    return gCore ? *gCore : builtIn<DefaultCoreServices>();
}
RuntimeServices& runtime() {
    return gRuntime ? *gRuntime : builtIn<DefaultRuntimeServices>();
}
HeapServices& heap() {
    return gHeap ? *gHeap : builtIn<DefaultHeapServices>();
}

void install(DbServices* services) {
    gDb = services;
}
void install(CoreServices* services) {
    gCore = services;
}
void install(RuntimeServices* services) {
    gRuntime = services;
}
void install(HeapServices* services) {
    gHeap = services;
}

} // namespace ZrHost
