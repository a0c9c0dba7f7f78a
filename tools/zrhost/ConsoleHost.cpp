// ConsoleHost.cpp - the host services of the console host application.
#include "ConsoleHost.h"

#include "TerminalOutput.h"

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>

// Makes the console program the framework's host for as long as a ConsoleHost lives, with one
// document for the session to edit. The two overrides print a line and then hand the call on to
// the default services. paletteControls finds the palette's functions by symbol name and returns
// empty controls while the module is not loaded.
void ConsoleCoreServices::modelessOperationStarted(const wchar_t* commandName) {
    writeTerminalLine(stdout,
                      "[host] modeless operation started: " + ZrString(commandName).toUtf8());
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
    // The document goes first, while mDatabase, which it was built on, and mCore, the installed
    // services, still exist.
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
