// reactor_floor.h - the floor of change notification: the least a change must do.
//
// A virtual call per listener before and after the change over a std::vector,
// the "nothing changed?" test and the veto and store hooks in between. The loop
// is compiled apart from the listeners and hooks, so that every call stays a
// virtual call that the compiler cannot see through, as the framework's calls
// to plug-in reactors and hooks are.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrString.h>

#include <vector>

class FloorListener {
public:
    virtual ~FloorListener() = default;
    virtual void toBeChanged(const ZrString& name) = 0;
    virtual void changed(const ZrString& name) = 0;
};

class FloorObject {
public:
    virtual ~FloorObject() = default;
    virtual Zrk::ErrorStatus validate(const ZrString& name, ZrString& message) = 0;
    virtual void store(const ZrString& name) = 0;

    void setName(const ZrString& name);
    const ZrString& name() const { return mName; }

    std::vector<FloorListener*> listeners;

protected:
    ZrString mName;
};
