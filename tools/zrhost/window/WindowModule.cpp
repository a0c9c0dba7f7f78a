// WindowModule.cpp - the window module's one export, which zrhost --gui looks up.
#include "HostWindow.h"

#include <zrparameter/module/ZrModuleExport.h>

ZR_MODULE_EXPORT WindowHost* zrhostCreateWindowHost() {
    // Nothing may leave a plain-C entry point: a window that cannot start is a null host.
    try {
        return new QtWindowHost();
    } catch (...) {
        return nullptr;
    }
}
