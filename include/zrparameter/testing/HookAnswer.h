// HookAnswer.h - the answer a test double's veto hook gives: a status and its message.
//
// The scripted doubles (TestParameter, VetoingParameter) answer their hooks with
// one of these; statusOk accepts and leaves the message alone.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrString.h>

namespace ZrTest {

struct HookAnswer {
    Zrk::ErrorStatus status = Zrk::statusOk;
    ZrString message;

    // Gives the status, filling `errorMessage` for a refusal.
    Zrk::ErrorStatus give(ZrString& errorMessage) const {
        if (status != Zrk::statusOk)
            errorMessage = message;
        return status;
    }
};

} // namespace ZrTest
