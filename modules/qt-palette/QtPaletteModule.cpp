// QtPaletteModule.cpp - entry points of the palette module "ZrParameter.zmx", Qt build.
//
// At the host's load message the module installs its Qt palette as the palette
// host of the bridge; at unload it detaches it. The console functions of the
// text palette are here too, so that a command session drives either build,
// and a windowed host asks for the palette window to dock it.
#include "QtPalette.h"

#include <zrparameter/module/ZrPluginModule.h>

namespace {

QtPalette& palette() {
    static QtPalette* instance = new QtPalette();
    return *instance;
}

} // namespace

// No exception crosses the C entry point (making the palette allocates).
ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    return ZrRx::guardedEntry([&] {
        if (message == ZrRx::kInitAppMsg)
            ZrApParameterManagerESW::instance()->setHost(&palette());
        else if (message == ZrRx::kUnloadAppMsg)
            ZrApParameterManagerESW::instance()->setHost(nullptr);
    });
}

ZR_MODULE_EXPORT void zrPaletteSetCurrentRow(const ZrParameter* parameter) {
    palette().setCurrentRow(parameter);
}

ZR_MODULE_EXPORT void zrPaletteSetFilter(ZrParameterFilter* filter) {
    palette().setFilter(filter);
}

// The palette window, or null while no QApplication runs.
ZR_MODULE_EXPORT QDockWidget* zrPaletteDock() {
    return palette().dock();
}
