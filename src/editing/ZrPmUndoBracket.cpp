// ZrPmUndoBracket.cpp - the scope of one parameter edit as a modeless operation.
#include <zrparameter/editing/ZrPmUndoBracket.h>

#include <zrparameter/platform/ZrApDocManager.h>
#include <zrparameter/platform/ZrEdCommand.h>
#include <zrparameter/platform/ZrHostApi.h>

// Takes a write lock on the document through a member that lasts as long as the object, under the
// names of the PARAMETERS command; a failed lookup aborts first.
ZrPmUndoBracket::ZrPmUndoBracket(ZrApDocument* document) {
    const ZrEdCommand* command = nullptr;
    if (zredCmdLookup(L"PARAMETERS", 1, command, 0) == 0 || !command)
        zrrx_abort(L"PARAMETERS has been renamed.");
    mLock.lockByDocument(document, ZrAp::kWrite, command->globalName(), command->localName(), true);
}

ZrPmUndoBracket::~ZrPmUndoBracket() = default;
