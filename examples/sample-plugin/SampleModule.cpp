// SampleModule.cpp - the entry point of the sample plug-in module.
//
// The load message creates the plug-in and registers its collection and group
// collection with the manager; the unload message takes them back and frees them.
#include "SamplePlugin.h"

#include <zrparameter/module/ZrPluginModule.h>

#include <memory>
#include <utility>

namespace {

Sample::Plugin* gPlugin = nullptr;

} // namespace

// No exception may cross the C entry point: a start that throws is undone (the
// plug-in's destructor unregisters what was registered) and answered as an error.
ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    return ZrRx::guardedEntry([&] {
        if (message == ZrRx::kInitAppMsg && !gPlugin) {
            auto plugin = std::make_unique<Sample::Plugin>();
            plugin->start();
            gPlugin = plugin.release();
        } else if (message == ZrRx::kUnloadAppMsg && gPlugin) {
            delete std::exchange(gPlugin, nullptr); // unregisters first
        }
    });
}
