// RecordingErrorScopeDb.h - database services for tests that record the host's error scopes.
//
// Each opening and closing is recorded as "errorScopeOpened(0,null)" /
// "errorScopeClosed(3,null)": the status the variable held at that moment and
// the database (null or object). Records go to the given log, so that they
// interleave with what others record there. Everything else is the built-in host's.
#pragma once

#include <zrparameter/host/ZrDefaultDbServices.h>

#include <string>
#include <vector>

namespace ZrTest {

class RecordingErrorScopeDb : public ZrHost::DefaultDbServices {
public:
    explicit RecordingErrorScopeDb(std::vector<std::string>& log) : mLog(log) {}

    void errorScopeOpened(Zrk::ErrorStatus* status, ZrDbDatabase* database) override;
    void errorScopeClosed(Zrk::ErrorStatus* status, ZrDbDatabase* database) override;

    int openScopes = 0;

private:
    void record(const char* call, const Zrk::ErrorStatus* status, const ZrDbDatabase* database);

    std::vector<std::string>& mLog;
};

} // namespace ZrTest
