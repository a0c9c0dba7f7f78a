// ScriptedDbServices.h - a database host for tests that records calls and answers as told.
#pragma once

#include <zrparameter/host/ZrDefaultDbServices.h>

#include <string>
#include <vector>

namespace ZrTest {

// An entity that records highlight calls and answers scripted statuses. When it
// is handed out outside a database, the caller deletes it; `deleted` then flips.
class RecordingEntity : public ZrDbEntity {
public:
    explicit RecordingEntity(std::vector<std::string>* log = nullptr, bool* deleted = nullptr)
        : mpLog(log), mpDeleted(deleted) {}
    ~RecordingEntity() override;

    Zrk::ErrorStatus pushHighlight(const ZrDbFullSubentPath& path, int style) override;
    Zrk::ErrorStatus popHighlight(const ZrDbFullSubentPath& path) override;
    Zrk::ErrorStatus close() override;

    Zrk::ErrorStatus pushAnswer = Zrk::statusOk;
    Zrk::ErrorStatus popAnswer = Zrk::statusOk;
    bool throwOnHighlight = false;
    int lastStyle = -1;
    ZrDbSubentId lastSubent{-1, -1};
    ZrDbObjectId lastPathId;

private:
    std::vector<std::string>* mpLog;
    bool* mpDeleted;
};

// Database services whose openObject hands out a scripted entity (or fails) and
// logs every open; everything else is the built-in host's.
class ScriptedDbServices : public ZrHost::DefaultDbServices {
public:
    Zrk::ErrorStatus openObject(ZrDbEntity*& entity, const ZrDbObjectId& id, ZrDb::OpenMode mode,
                                bool openErased) override;

    std::vector<std::string> log;
    Zrk::ErrorStatus openAnswer = Zrk::statusOk;
    ZrDbEntity* entityToOpen = nullptr; // handed out as is
    int openCount = 0;
    ZrDbObjectId lastOpenedId;
    ZrDb::OpenMode lastMode = ZrDb::kForWrite;
    bool lastOpenErased = true;
};

} // namespace ZrTest
