/// @file
/// ZrDbObject.h - database objects, object ids, entities and sub-entity paths.
///
/// An object id names an object of a database, or is null. Objects are opened
/// through zrdbOpenObject (the host seam) and released with close() when they
/// live in a database, or deleted when they do not.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <cstdint>

class ZrDbDatabase;

/// The host's database object handle: a database and a handle, or null.
class ZR_PLATFORM_API ZrDbObjectId {
public:
    /// The null id.
    ZrDbObjectId() = default;
    /// The object `handle` of `database`; handle 0 is the null id.
    ZrDbObjectId(ZrDbDatabase* database, std::uint64_t handle)
        : mpDatabase(database), mHandle(handle) {}

    /// True for the null id (handle 0).
    bool isNull() const { return mHandle == 0; }
    /// Makes this the null id.
    void setNull() { *this = ZrDbObjectId(); }
    /// Not null and naming an object that its database knows (asked of the host).
    bool isValid() const;
    /// The database the id belongs to; null for the null id.
    ZrDbDatabase* database() const { return mpDatabase; }
    /// The handle within the database; 0 for the null id.
    std::uint64_t handle() const { return mHandle; }

    /// Same handle and, unless both are null, same database.
    bool operator==(const ZrDbObjectId& other) const {
        return mHandle == other.mHandle && (isNull() || mpDatabase == other.mpDatabase);
    }

    /// The null id.
    static const ZrDbObjectId kNull;

private:
    ZrDbDatabase* mpDatabase = nullptr;
    std::uint64_t mHandle = 0;
};

/// A sub-entity of an entity; type 0 and index 0 name the entity as a whole.
struct ZR_PLATFORM_API ZrDbSubentId {
    int type = 0;  ///< The sub-entity type; 0 for none.
    int index = 0; ///< The sub-entity index.
};

/// An object id with a sub-entity: what an entity's highlight calls take.
class ZR_PLATFORM_API ZrDbFullSubentPath {
public:
    /// The path of sub-entity `subent` of the object `id`.
    ZrDbFullSubentPath(const ZrDbObjectId& id, const ZrDbSubentId& subent)
        : mId(id), mSubent(subent) {}
    /// The object.
    const ZrDbObjectId& objectId() const { return mId; }
    /// The sub-entity.
    const ZrDbSubentId& subentId() const { return mSubent; }

private:
    ZrDbObjectId mId;
    ZrDbSubentId mSubent;
};

namespace ZrDb {
/// How zrdbOpenObject() opens an object.
enum OpenMode {
    kForRead = 0,  ///< For reading; the only mode the framework uses.
    kForWrite = 1, ///< For writing.
    kForNotify = 2 ///< For notification.
};
} // namespace ZrDb

/// A database object, opened through zrdbOpenObject().
///
/// An object that lives in a database belongs to it and is released with close(); one
/// outside a database (null objectId()) belongs to whoever opened it and is deleted.
class ZR_PLATFORM_API ZrDbObject : public ZrRxObject {
    ZR_RX_DECLARE_MEMBERS(ZrDbObject);

public:
    /// Deleting through the base is allowed.
    ~ZrDbObject() override;

    /// Null for an object outside a database.
    ZrDbObjectId objectId() const { return mId; }
    /// Ends an open; only for objects in a database.
    /// This class answers statusOk.
    virtual Zrk::ErrorStatus close();

    /// Sets the id; a database sets it when it takes the object.
    void setObjectId(const ZrDbObjectId& id) { mId = id; }

protected:
    /// An object outside any database.
    ZrDbObject() = default;

private:
    ZrDbObjectId mId;
};

/// A drawing entity: a database object that can be highlighted.
class ZR_PLATFORM_API ZrDbEntity : public ZrDbObject {
    ZR_RX_DECLARE_MEMBERS(ZrDbEntity);

public:
    /// An entity outside any database, not highlighted.
    ZrDbEntity() = default;
    /// Deleting through the base is allowed.
    ~ZrDbEntity() override;

    /// Highlights the entity (or the sub-entity of `path`) in `highlightStyle`. This
    /// class counts the push and answers statusOk.
    virtual Zrk::ErrorStatus pushHighlight(const ZrDbFullSubentPath& path, int highlightStyle);
    /// Removes the latest highlight. This class answers statusInvalidInput when none is
    /// pushed, statusOk otherwise.
    virtual Zrk::ErrorStatus popHighlight(const ZrDbFullSubentPath& path);

    /// How many pushes are not yet popped.
    int highlightDepth() const { return mHighlightDepth; }

private:
    int mHighlightDepth = 0;
};

/// Opens the object `id` as an entity; the host seam decides how.
/// statusOk with the entity, or the host's error status (ZrHost::DbServices::openObject()).
ZR_PLATFORM_API Zrk::ErrorStatus zrdbOpenObject(ZrDbEntity*& entity, ZrDbObjectId id,
                                                ZrDb::OpenMode mode, bool openErased = false);
