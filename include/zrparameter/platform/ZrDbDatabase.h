/// @file
/// ZrDbDatabase.h - an in-memory database of the built-in host.
///
/// Holds objects by handle. An object that the database holds is opened through
/// zrdbOpenObject and released with close(); the database deletes its objects.
#pragma once

#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstdint>
#include <map>
#include <memory>

/// An in-memory database that owns its objects, as the built-in host keeps them.
class ZR_PLATFORM_API ZrDbDatabase {
public:
    /// An empty database.
    ZrDbDatabase();
    /// Deletes every object it holds.
    ~ZrDbDatabase();
    ZrDbDatabase(const ZrDbDatabase&) = delete;
    ZrDbDatabase& operator=(const ZrDbDatabase&) = delete;

    /// Takes ownership of `object` and answers its new id.
    /// The object's own id is set too. Null gives the null id.
    ZrDbObjectId addObject(ZrDbObject* object);
    /// The object named by `id`, or null when this database does not hold it.
    ZrDbObject* objectAt(const ZrDbObjectId& id) const;
    /// True when objectAt() finds the object.
    bool contains(const ZrDbObjectId& id) const { return objectAt(id) != nullptr; }
    /// Deletes the object; its id stops being valid.
    /// False when the database does not hold it.
    bool erase(const ZrDbObjectId& id);

private:
    std::map<std::uint64_t, std::unique_ptr<ZrDbObject>> mObjects;
    std::uint64_t mNextHandle = 1;
};
