// RecordingErrorScopeDb.cpp - database services for tests that record the host's error scopes.
#include <zrparameter/testing/RecordingErrorScopeDb.h>

namespace ZrTest {

// Logs both ends of a scope and counts the open ones, so balanced calls bring openScopes back to
// where it started.
void RecordingErrorScopeDb::errorScopeOpened(Zrk::ErrorStatus* status, ZrDbDatabase* database) {
    ++openScopes;
    record("errorScopeOpened", status, database);
}

void RecordingErrorScopeDb::errorScopeClosed(Zrk::ErrorStatus* status, ZrDbDatabase* database) {
    --openScopes;
    record("errorScopeClosed", status, database);
}

void RecordingErrorScopeDb::record(const char* call, const Zrk::ErrorStatus* status,
                                   const ZrDbDatabase* database) {
    // Copies the status number at the time of the call, so a later change to the caller's variable
    // does not alter the log. Two null pointers on closing give "errorScopeClosed(none,null)".
    const std::string held = status ? std::to_string(static_cast<int>(*status)) : "none";
    mLog.push_back(std::string(call) + "(" + held + "," + (database ? "object" : "null") + ")");
}

} // namespace ZrTest
