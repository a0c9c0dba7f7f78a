// ZrDefaultDbServices.cpp - the built-in host's database objects and error scopes.
#include <zrparameter/host/ZrDefaultDbServices.h>

#include <zrparameter/platform/ZrDbDatabase.h>

namespace ZrHost {

// The open mode and the last flag are ignored. `entity` is null after every failure.
Zrk::ErrorStatus DefaultDbServices::openObject(ZrDbEntity*& entity, const ZrDbObjectId& id,
                                               ZrDb::OpenMode, bool) {
    entity = nullptr;
    if (id.isNull())
        return Zrk::statusNullObjectId;
    // An id that is not null but has no database counts as invalid, just like one its database
    // does not hold.
    ZrDbObject* object = id.database() ? id.database()->objectAt(id) : nullptr;
    if (!object)
        return Zrk::statusInvalidObjectId;
    // An object that exists but is not an entity answers statusNotSupported.
    entity = dynamic_cast<ZrDbEntity*>(object);
    return entity ? Zrk::statusOk : Zrk::statusNotSupported;
}

bool DefaultDbServices::isValidObjectId(const ZrDbObjectId& id) {
    return id.database() && id.database()->contains(id);
}

void DefaultDbServices::errorScopeOpened(Zrk::ErrorStatus*, ZrDbDatabase*) {}

void DefaultDbServices::errorScopeClosed(Zrk::ErrorStatus*, ZrDbDatabase*) {}

} // namespace ZrHost
