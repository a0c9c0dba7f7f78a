// ScriptedDbServices.cpp - a database host for tests that records calls and answers as told.
#include <zrparameter/testing/ScriptedDbServices.h>

#include <stdexcept>

namespace ZrTest {

// Provides an entity and a database host that record what is done to them before they answer.
// openObject() hands out entityToOpen, and the entity notes highlight and close calls in an
// optional log. The entity reports its own destruction through a flag that must outlive it.
RecordingEntity::~RecordingEntity() {
    if (mpDeleted)
        *mpDeleted = true;
}

Zrk::ErrorStatus RecordingEntity::pushHighlight(const ZrDbFullSubentPath& path, int style) {
    if (mpLog)
        mpLog->push_back("push");
    lastStyle = style;
    lastSubent = path.subentId();
    lastPathId = path.objectId();
    // The throw comes after the call has been recorded, so a test can still check the path and
    // style that were passed.
    if (throwOnHighlight)
        throw std::runtime_error("highlight failed");
    // The base class highlights only when the scripted answer is statusOk, and its own status is
    // then returned.
    return pushAnswer == Zrk::statusOk ? ZrDbEntity::pushHighlight(path, style) : pushAnswer;
}

Zrk::ErrorStatus RecordingEntity::popHighlight(const ZrDbFullSubentPath& path) {
    if (mpLog)
        mpLog->push_back("pop");
    lastSubent = path.subentId();
    lastPathId = path.objectId();
    if (throwOnHighlight)
        throw std::runtime_error("highlight failed");
    return popAnswer == Zrk::statusOk ? ZrDbEntity::popHighlight(path) : popAnswer;
}

Zrk::ErrorStatus RecordingEntity::close() {
    if (mpLog)
        mpLog->push_back("close");
    return Zrk::statusOk;
}

Zrk::ErrorStatus ScriptedDbServices::openObject(ZrDbEntity*& entity, const ZrDbObjectId& id,
                                                ZrDb::OpenMode mode, bool openErased) {
    ++openCount;
    lastOpenedId = id;
    lastMode = mode;
    lastOpenErased = openErased;
    log.push_back("open");
    // Cleared before the answer is chosen, so a refused open leaves the caller with null.
    entity = nullptr;
    if (openAnswer != Zrk::statusOk)
        return openAnswer;
    entity = entityToOpen;
    return Zrk::statusOk;
}

} // namespace ZrTest
