// ZrDbDatabase.h - an in-memory database of the built-in host.
//
// Holds objects by handle. An object that the database holds is opened through
// zrdbOpenObject and released with close(); the database deletes its objects.
#pragma once

#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstdint>
#include <map>
#include <memory>

class ZR_PARAMETER_API ZrDbDatabase {
public:
    ZrDbDatabase();
    ~ZrDbDatabase();
    ZrDbDatabase(const ZrDbDatabase&) = delete;
    ZrDbDatabase& operator=(const ZrDbDatabase&) = delete;

    // Takes ownership of `object` and answers its new id.
    ZrDbObjectId addObject(ZrDbObject* object);
    // The object named by `id`, or null when this database does not hold it.
    ZrDbObject* objectAt(const ZrDbObjectId& id) const;
    bool contains(const ZrDbObjectId& id) const { return objectAt(id) != nullptr; }
    // Deletes the object; its id stops being valid.
    bool erase(const ZrDbObjectId& id);

private:
    std::map<std::uint64_t, std::unique_ptr<ZrDbObject>> mObjects;
    std::uint64_t mNextHandle = 1;
};
