// The built-in host's database services: opening objects by id.
#include <zrparameter/platform/ZrDbDatabase.h>
#include <zrparameter/platform/ZrDbObject.h>

#include <gtest/gtest.h>

namespace {

// An object of a database that is not an entity.
class PlainObject : public ZrDbObject {};

// An id carries its database and its handle, and opening checks both. Handle 0 counts as null even
// when a database is named, while a real handle without a database is invalid rather than null.
TEST(DefaultDbServices, OpensOnlyEntitiesThatTheirDatabaseHolds) {
    ZrDbDatabase database;
    ZrDbDatabase other;
    // The pointer is kept so that the test can check that this very object is opened, not just
    // some entity.
    auto* entity = new ZrDbEntity();
    const ZrDbObjectId entityId = database.addObject(entity);
    const ZrDbObjectId plainId = database.addObject(new PlainObject());
    const ZrDbObjectId erasedId = database.addObject(new ZrDbEntity());
    // The id outlives the erasure, but opening through it must now fail.
    database.erase(erasedId);
    auto* otherEntity = new ZrDbEntity();
    const ZrDbObjectId otherId = other.addObject(otherEntity);

    // The last row is an object that its database does hold but that is no entity, so it gets a
    // status of its own. One past the only handle handed out by the other database serves as an
    // unknown one.
    const struct {
        const char* what;
        ZrDbObjectId id;
        Zrk::ErrorStatus status;
        ZrDbEntity* opened;
    } cases[] = {
        {"an entity", entityId, Zrk::statusOk, entity},
        {"null id", ZrDbObjectId(), Zrk::statusNullObjectId, nullptr},
        {"null id of a database", ZrDbObjectId(&database, 0), Zrk::statusNullObjectId, nullptr},
        {"erased", erasedId, Zrk::statusInvalidObjectId, nullptr},
        {"unknown handle", ZrDbObjectId(&database, 9999), Zrk::statusInvalidObjectId, nullptr},
        {"no database", ZrDbObjectId(nullptr, entityId.handle()), Zrk::statusInvalidObjectId,
         nullptr},
        {"unknown to its database", ZrDbObjectId(&other, otherId.handle() + 1),
         Zrk::statusInvalidObjectId, nullptr},
        {"of another database", otherId, Zrk::statusOk, otherEntity},
        {"not an entity", plainId, Zrk::statusNotSupported, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZrDbEntity stale;
        ZrDbEntity* opened = &stale; // every outcome must overwrite it
        EXPECT_EQ(zrdbOpenObject(opened, c.id, ZrDb::kForRead), c.status);
        EXPECT_EQ(opened, c.opened);
    }
}

} // namespace
