/// @file
/// ZrAssocErrorUtil.h - an error scope of the host over a status variable.
///
/// Opens the host's error scope over a status variable and a database when
/// constructed and closes it when destroyed; what the host does with the status
/// when the scope closes is the host's business.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

class ZrDbDatabase;

/// A scope object: the host's error scope over a status variable, open while it lives.
class ZR_PLATFORM_API ZrAssocErrorUtil {
public:
    /// Opens the scope over `status` (which must outlive it) and `database` (may be null).
    ZrAssocErrorUtil(Zrk::ErrorStatus* status, ZrDbDatabase* database);
    /// Closes the scope; the host reads the status then.
    ~ZrAssocErrorUtil();
    ZrAssocErrorUtil(const ZrAssocErrorUtil&) = delete;
    ZrAssocErrorUtil& operator=(const ZrAssocErrorUtil&) = delete;

private:
    Zrk::ErrorStatus* mpStatus;
    ZrDbDatabase* mpDatabase;
};
