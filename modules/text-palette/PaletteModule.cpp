// PaletteModule.cpp - entry points of the palette module "ZrParameter.zmx".
//
// At the host's load message the module installs its text palette as the palette
// host of the bridge; at unload it detaches it. Two further functions let the
// console host play the user: pick the row being edited, and choose a filter.
#include "TextPalette.h"

#include <zrparameter/module/ZrPluginModule.h>

#include <cstdio>

namespace {

TextPalette& palette() {
    static TextPalette* instance = new TextPalette(stdout);
    return *instance;
}

} // namespace

// No exception crosses the C entry point (making the palette allocates).
ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    return ZrRx::guardedEntry([&] {
        if (message == ZrRx::kInitAppMsg)
            ZrApParameterManagerESW::instance()->setHost(&palette());
        else if (message == ZrRx::kUnloadAppMsg) {
            ZrApParameterManagerESW::instance()->setHost(nullptr);
            palette().detach(); // its code goes with the module
        }
    });
}

ZR_MODULE_EXPORT void zrPaletteSetCurrentRow(const ZrParameter* parameter) {
    palette().setCurrentRow(parameter);
}

ZR_MODULE_EXPORT void zrPaletteSetFilter(ZrParameterFilter* filter) {
    palette().setFilter(filter);
}
