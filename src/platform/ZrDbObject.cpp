// ZrDbObject.cpp - database objects, object ids and entities.
#include <zrparameter/platform/ZrDbObject.h>

#include <zrparameter/platform/ZrHost.h>

// Gives ids, objects and entities their shared behaviour. Validity checks and opening go to the
// installed database services, while closing and highlight counting are handled here.
const ZrDbObjectId ZrDbObjectId::kNull;

bool ZrDbObjectId::isValid() const {
    // A null id is answered here and never reaches the host.
    return !isNull() && ZrHost::db().isValidObjectId(*this);
}

ZR_RX_DEFINE_MEMBERS(ZrDbObject, ZrRxObject)
ZR_RX_DEFINE_MEMBERS(ZrDbEntity, ZrDbObject)

ZrDbObject::~ZrDbObject() = default;

Zrk::ErrorStatus ZrDbObject::close() {
    return Zrk::statusOk;
}

ZrDbEntity::~ZrDbEntity() = default;

Zrk::ErrorStatus ZrDbEntity::pushHighlight(const ZrDbFullSubentPath&, int) {
    ++mHighlightDepth;
    return Zrk::statusOk;
}

Zrk::ErrorStatus ZrDbEntity::popHighlight(const ZrDbFullSubentPath&) {
    // Keeps the depth from going negative: after one push, a second pop answers
    // statusInvalidInput.
    if (mHighlightDepth == 0)
        return Zrk::statusInvalidInput;
    --mHighlightDepth;
    return Zrk::statusOk;
}

Zrk::ErrorStatus zrdbOpenObject(ZrDbEntity*& entity, ZrDbObjectId id, ZrDb::OpenMode mode,
                                bool openErased) {
    return ZrHost::db().openObject(entity, id, mode, openErased);
}
