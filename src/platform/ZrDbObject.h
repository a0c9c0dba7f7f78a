// ZrDbObject.h - database objects, object ids, entities and sub-entity paths.
//
// An object id names an object of a database, or is null. Objects are opened
// through zrdbOpenObject (the host seam) and released with close() when they
// live in a database, or deleted when they do not.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <cstdint>

class ZrDbDatabase;

class ZR_PARAMETER_API ZrDbObjectId {
public:
    ZrDbObjectId() = default;
    ZrDbObjectId(ZrDbDatabase* database, std::uint64_t handle)
        : mpDatabase(database), mHandle(handle) {}

    bool isNull() const { return mHandle == 0; }
    void setNull() { *this = ZrDbObjectId(); }
    // Not null and naming an object that its database knows (asked of the host).
    bool isValid() const;
    ZrDbDatabase* database() const { return mpDatabase; }
    std::uint64_t handle() const { return mHandle; }

    bool operator==(const ZrDbObjectId& other) const {
        return mHandle == other.mHandle && (isNull() || mpDatabase == other.mpDatabase);
    }

    static const ZrDbObjectId kNull;

private:
    ZrDbDatabase* mpDatabase = nullptr;
    std::uint64_t mHandle = 0;
};

struct ZR_PARAMETER_API ZrDbSubentId {
    int type = 0;
    int index = 0;
};

class ZR_PARAMETER_API ZrDbFullSubentPath {
public:
    ZrDbFullSubentPath(const ZrDbObjectId& id, const ZrDbSubentId& subent)
        : mId(id), mSubent(subent) {}
    const ZrDbObjectId& objectId() const { return mId; }
    const ZrDbSubentId& subentId() const { return mSubent; }

private:
    ZrDbObjectId mId;
    ZrDbSubentId mSubent;
};

namespace ZrDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

class ZR_PARAMETER_API ZrDbObject : public ZrRxObject {
    ZR_RX_DECLARE_MEMBERS(ZrDbObject);

public:
    ~ZrDbObject() override;

    // Null for an object outside a database.
    ZrDbObjectId objectId() const { return mId; }
    // Ends an open; only for objects in a database.
    virtual Zrk::ErrorStatus close();

    void setObjectId(const ZrDbObjectId& id) { mId = id; }

protected:
    ZrDbObject() = default;

private:
    ZrDbObjectId mId;
};

class ZR_PARAMETER_API ZrDbEntity : public ZrDbObject {
    ZR_RX_DECLARE_MEMBERS(ZrDbEntity);

public:
    ZrDbEntity() = default;
    ~ZrDbEntity() override;

    virtual Zrk::ErrorStatus pushHighlight(const ZrDbFullSubentPath& path, int highlightStyle);
    virtual Zrk::ErrorStatus popHighlight(const ZrDbFullSubentPath& path);

    // How many pushes are not yet popped.
    int highlightDepth() const { return mHighlightDepth; }

private:
    int mHighlightDepth = 0;
};

// Opens the object `id` as an entity; the host seam decides how.
ZR_PARAMETER_API Zrk::ErrorStatus zrdbOpenObject(ZrDbEntity*& entity, ZrDbObjectId id,
                                                 ZrDb::OpenMode mode, bool openErased = false);
