/// @file
/// ZrPmUndoBracket.h - the scope of one parameter edit as a modeless operation.
///
/// Construction locks the given document for writing in the name of the host
/// command "PARAMETERS" and tells the host that the operation starts; destruction
/// tells it that the operation ended and unlocks. A host without that command
/// is aborted, since every edit would otherwise run unbracketed.
#pragma once

#include <zrparameter/editing/ZrApDocLock.h>
#include <zrparameter/platform/ZrExport.h>

class ZrApDocument;

/// The scope object to place around a parameter edit made outside a host command.
///
/// The constructor looks up the host command "PARAMETERS" and locks `document` with
/// ZrAp::kWrite in its global and local names, sending the modeless-operation start with
/// the local name; the destructor sends the end and releases the lock it took. The
/// bracket does not own the document.
class ZR_PARAMETER_API ZrPmUndoBracket {
public:
    /// A null document or a refused lock still brackets the operation.
    explicit ZrPmUndoBracket(ZrApDocument* document);
    /// Ends the operation and unlocks (ZrApDocLock's destructor).
    ~ZrPmUndoBracket();
    ZrPmUndoBracket(const ZrPmUndoBracket&) = delete;
    ZrPmUndoBracket& operator=(const ZrPmUndoBracket&) = delete;

private:
    ZrApDocLock mLock;
};
