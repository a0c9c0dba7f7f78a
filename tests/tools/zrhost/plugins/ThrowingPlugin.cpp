// ThrowingPlugin.cpp - plug-ins whose code throws: from the load message itself
// (ZR_THROW_AT_LOAD), or from their active collection when a parameter is made.
#include <zrparameter/ZrParameters.h>

#include <stdexcept>

namespace {

// Plays a plug-in that fails by exception at one of two moments. Built with ZR_THROW_AT_LOAD, it
// throws on the init message and registers nothing. Otherwise loading succeeds, and the exception
// comes later, out of the active collection's createParameterInternal.
class ThrowingCollection : public ZrParameterCollection {
public:
    ThrowingCollection() : ZrParameterCollection(L"Throwing") {}
    Zrk::ErrorStatus createParameterInternal(ZrParameter*&) override {
        throw std::runtime_error("flange broke");
    }
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>&) override {
        return Zrk::statusOk;
    }
};

// Stays null in the ZR_THROW_AT_LOAD build, which keeps the unload branch from running there.
ThrowingCollection* gCollection = nullptr;

} // namespace

ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    if (message == ZrRx::kInitAppMsg) {
#ifdef ZR_THROW_AT_LOAD
        throw std::runtime_error("no flange to load");
#else
        CImageList images;
        gCollection = new ThrowingCollection();
        manager.registerCollection(gCollection, images);
        manager.setActiveCollection(gCollection);
#endif
    } else if (message == ZrRx::kUnloadAppMsg && gCollection) {
        // Unregistered while the object still exists, and freed only after that.
        manager.unRegisterCollection(gCollection);
        delete gCollection;
    }
    return ZrRx::kRetOK;
}
