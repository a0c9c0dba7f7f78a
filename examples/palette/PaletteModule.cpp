// PaletteModule.cpp - entry points of the palette module "ZrParameter.zmx".
//
// At the host's load message the module installs its text palette as the palette
// host of the bridge; at unload it detaches it. Two further functions let the
// console host play the user: pick the row being edited, and choose a filter.
#include "TextPalette.h"

#include <cstdio>

namespace {

TextPalette& palette() {
    static TextPalette* instance = new TextPalette(stdout);
    return *instance;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int zrrxEntryPoint(int message, void*) {
    if (message == 1)
        ZrApParameterManagerESW::instance()->setHost(&palette());
    else if (message == 2)
        ZrApParameterManagerESW::instance()->setHost(nullptr);
    return 0;
}

__attribute__((visibility("default"))) void zrPaletteSetCurrentRow(const ZrParameter* parameter) {
    palette().setCurrentRow(parameter);
}

__attribute__((visibility("default"))) void zrPaletteSetFilter(ZrParameterFilter* filter) {
    palette().setFilter(filter);
}

} // extern "C"
