// ConsoleHost.h - the host services of the console host application.
//
// The built-in default host serves everything; this program adds where it looks
// for modules (the folders it is given, then ZR_MODULE_PATH) and prints the document
// events a user of the real host would notice: modeless operations.
#pragma once

#include "Session.h"

#include <zrparameter/ZrParameters.h>

#include <filesystem>

class ConsoleCoreServices : public ZrHost::DefaultCoreServices {
public:
    void modelessOperationStarted(const wchar_t* commandName) override;
    void modelessOperationEnded(const wchar_t* context) override;
};

class ConsoleHost {
public:
    // `moduleFolders`: a folder list as ZR_MODULE_PATH takes it.
    explicit ConsoleHost(const std::filesystem::path::string_type& moduleFolders);
    ~ConsoleHost();
    ConsoleHost(const ConsoleHost&) = delete;
    ConsoleHost& operator=(const ConsoleHost&) = delete;

    // The palette module's console functions; none while it is not loaded.
    PaletteControls paletteControls() const;
    // The drawing the session edits.
    ZrApDocument* document() const { return mpDocument; }

private:
    ConsoleCoreServices mCore;
    ZrDbDatabase mDatabase;
    ZrApDocument* mpDocument = nullptr;
};
