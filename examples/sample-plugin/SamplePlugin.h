// SamplePlugin.h - the sample plug-in: one collection of user parameters and its groups.
//
// start() registers the collection (made active), its column enabler and the
// group collection with the parameter manager; stop() takes them back.
#pragma once

#include "SampleCollection.h"
#include "SampleGroupCollection.h"

namespace Sample {

class Plugin {
public:
    Plugin();
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    void start();
    void stop();

    UserCollection& collection() { return mCollection; }
    UserGroupCollection& groups() { return mGroups; }

private:
    UserCollection mCollection;
    UserGroupCollection mGroups;
    OriginColumnEnabler mOriginColumn;
    CImageList mImages;
    bool mStarted = false;
};

} // namespace Sample
