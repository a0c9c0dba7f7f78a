// SamplePlugin.cpp - the sample plug-in: one collection of user parameters and its groups.
#include "SamplePlugin.h"

namespace Sample {

// Owns the collection, its groups and the extra column, and ties them to the parameter manager
// between start() and stop(). mStarted makes a repeated call of either one do nothing, and the
// destructor calls stop().
Plugin::Plugin() : mCollection(L"Drawing1"), mImages(1) {
    mCollection.addPropertyEnabler(&mOriginColumn);
}

Plugin::~Plugin() {
    stop();
}

void Plugin::start() {
    if (mStarted)
        return;
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.registerCollection(&mCollection, mImages);
    manager.setActiveCollection(&mCollection);
    manager.registerParameterGroupCollection(&mGroups);
    mStarted = true;
}

void Plugin::stop() {
    // The static pointer is tested before getInstance() is called; with no manager there is
    // nothing to unregister from.
    if (!mStarted || !ZrParameterManager::mpParamManager)
        return;
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    manager.unregisterParameterGroupCollection(&mGroups);
    manager.unRegisterCollection(&mCollection);
    mStarted = false;
}

} // namespace Sample
