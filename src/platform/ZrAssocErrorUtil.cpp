// ZrAssocErrorUtil.cpp - an error scope of the host over a status variable.
#include <zrparameter/platform/ZrAssocErrorUtil.h>

#include <zrparameter/platform/ZrHost.h>

ZrAssocErrorUtil::ZrAssocErrorUtil(Zrk::ErrorStatus* status, ZrDbDatabase* database)
    : mpStatus(status), mpDatabase(database) {
    ZrHost::db().errorScopeOpened(mpStatus, mpDatabase);
}

// A host service that throws here is not heard: a destructor lets nothing out.
ZrAssocErrorUtil::~ZrAssocErrorUtil() {
    try {
        ZrHost::db().errorScopeClosed(mpStatus, mpDatabase);
    } catch (...) {
    }
}
