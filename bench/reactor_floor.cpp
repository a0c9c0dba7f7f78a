// reactor_floor.cpp - the floor loop, out of sight of the listeners and hooks it calls.
#include "reactor_floor.h"

void FloorObject::setName(const ZrString& name) {
    if (name == mName)
        return;
    for (FloorListener* listener : listeners)
        listener->toBeChanged(name);
    ZrString message;
    if (validate(name, message) != Zrk::statusOk)
        return;
    store(name);
    for (FloorListener* listener : listeners)
        listener->changed(name);
}
