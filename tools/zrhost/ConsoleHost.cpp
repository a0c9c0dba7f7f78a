// ConsoleHost.cpp - the host services of the console host application.
#include "ConsoleHost.h"

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>

void ConsoleCoreServices::modelessOperationStarted(const wchar_t* commandName) {
    std::printf("[host] modeless operation started: %s\n", ZrString(commandName).toUtf8().c_str());
    DefaultCoreServices::modelessOperationStarted(commandName);
}

void ConsoleCoreServices::modelessOperationEnded(const wchar_t* context) {
    std::printf("[host] modeless operation ended\n");
    DefaultCoreServices::modelessOperationEnded(context);
}

ConsoleHost::ConsoleHost(const std::filesystem::path::string_type& moduleFolders) {
    ZrHost::setModuleSearchPath(moduleFolders);
    ZrHost::install(&mCore);
    mpDocument = zrDocManagerPtr()->addDocument(std::make_unique<ZrApDocument>(&mDatabase));
}

ConsoleHost::~ConsoleHost() {
    zrDocManagerPtr()->closeDocument(mpDocument);
    ZrHost::install(static_cast<ZrHost::CoreServices*>(nullptr));
}

PaletteControls ConsoleHost::paletteControls() const {
    PaletteControls controls;
    void* module = ZrHost::loadedModuleHandle(L"ZrParameter.zmx");
    if (!module)
        return controls;
    controls.setCurrentRow = reinterpret_cast<void (*)(const ZrParameter*)>(
        ZrOs::findOwnSymbol(module, "zrPaletteSetCurrentRow"));
    controls.setFilter = reinterpret_cast<void (*)(ZrParameterFilter*)>(
        ZrOs::findOwnSymbol(module, "zrPaletteSetFilter"));
    return controls;
}
