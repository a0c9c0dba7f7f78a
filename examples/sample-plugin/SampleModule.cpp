// SampleModule.cpp - the entry point of the sample plug-in module.
//
// The load message creates the plug-in and registers its collection and group
// collection with the manager; the unload message takes them back and frees them.
#include "SamplePlugin.h"

#include <zrparameter/module/ZrPluginModule.h>

namespace {

Sample::Plugin* gPlugin = nullptr;

} // namespace

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    if (message == ZrRx::kInitAppMsg && !gPlugin) {
        gPlugin = new Sample::Plugin();
        gPlugin->start();
    } else if (message == ZrRx::kUnloadAppMsg && gPlugin) {
        delete gPlugin; // unregisters first
        gPlugin = nullptr;
    }
    return ZrRx::kRetOK;
}
