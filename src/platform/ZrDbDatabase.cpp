// ZrDbDatabase.cpp - an in-memory database of the built-in host.
#include <zrparameter/platform/ZrDbDatabase.h>

// Keeps objects in a map under handles that count up from 1, so 0 stays free for the null id.
// Lookup, membership and erase share the check in objectAt.
ZrDbDatabase::ZrDbDatabase() = default;
ZrDbDatabase::~ZrDbDatabase() = default;

ZrDbObjectId ZrDbDatabase::addObject(ZrDbObject* object) {
    if (!object)
        return ZrDbObjectId();
    std::unique_ptr<ZrDbObject> owned(object); // deleted, not lost, when the insert throws
    ZrDbObjectId id(this, mNextHandle);
    mObjects.emplace(id.handle(), std::move(owned));
    // Advances only after the insert succeeded, so a throwing insert uses up no handle.
    ++mNextHandle;
    object->setObjectId(id);
    return id;
}

ZrDbObject* ZrDbDatabase::objectAt(const ZrDbObjectId& id) const {
    // Databases number alike, so a handle alone could match another database's object.
    if (id.isNull() || id.database() != this)
        return nullptr;
    auto it = mObjects.find(id.handle());
    return it == mObjects.end() ? nullptr : it->second.get();
}

bool ZrDbDatabase::erase(const ZrDbObjectId& id) {
    if (!objectAt(id))
        return false;
    mObjects.erase(id.handle());
    return true;
}
