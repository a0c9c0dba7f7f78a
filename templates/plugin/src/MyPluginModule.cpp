// MyPluginModule.cpp - the entry point through which the host drives the plug-in.
//
// The load message creates the collection and registers it with the parameter
// manager as the active collection, so that new parameters go there and the
// palette shows them. The unload message, which comes before the framework's
// own, takes the collection back and frees it.
#include "MyCollection.h"

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/module/ZrPluginModule.h>

namespace {

MyPlugin::MyCollection* gCollection = nullptr;
// The images the palette shows beside the collection's parameters.
CImageList gImages;

void start() {
    gCollection = new MyPlugin::MyCollection();
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.registerCollection(gCollection, gImages);
    manager.setActiveCollection(gCollection);
}

void stop() {
    ZrParameterManager::getInstance().unRegisterCollection(gCollection);
    delete gCollection;
    gCollection = nullptr;
}

} // namespace

// No exception may cross the C entry point: the host hears ZrRx::kRetError instead.
ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    return ZrRx::guardedEntry([&] {
        if (message == ZrRx::kInitAppMsg && !gCollection)
            start();
        else if (message == ZrRx::kUnloadAppMsg && gCollection)
            stop();
    });
}
