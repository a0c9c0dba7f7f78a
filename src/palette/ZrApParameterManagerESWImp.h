// ZrApParameterManagerESWImp.h - the palette bridge's private implementation.
//
// Holds the installed palette host and the registered event sinks, neither owned.
// A process-wide singleton, never destroyed.
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

#include <set>

class ZrApParameterManagerESWImp {
public:
    static ZrApParameterManagerESWImp* instance();

    virtual ZrParameterFilter* getCurrentFilter() const;
    virtual ~ZrApParameterManagerESWImp();

    IZrApParameterManagerESWHost* host() const { return mpHost; }
    void setHost(IZrApParameterManagerESWHost* host) { mpHost = host; }

    void addEvent(IZrApParameterManagerESWHostEvents* sink) { mEvents.insert(sink); }
    void removeEvent(IZrApParameterManagerESWHostEvents* sink) { mEvents.erase(sink); }
    bool holdsEvent(IZrApParameterManagerESWHostEvents* sink) const {
        return mEvents.count(sink) != 0;
    }

private:
    ZrApParameterManagerESWImp() = default;
    ZrApParameterManagerESWImp(const ZrApParameterManagerESWImp&) = delete;
    ZrApParameterManagerESWImp& operator=(const ZrApParameterManagerESWImp&) = delete;

    IZrApParameterManagerESWHost* mpHost = nullptr;
    std::set<IZrApParameterManagerESWHostEvents*> mEvents;
};
