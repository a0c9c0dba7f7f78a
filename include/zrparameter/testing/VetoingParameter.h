// VetoingParameter.h - an accepting parameter that refuses every change while told to.
//
// While `veto` is set, the name, expression and group hooks answer `refusal`
// (statusInvalidInput with the message "refused", unless changed) and the
// update hook its status; otherwise it is an AcceptingParameter. For tests of
// how reactors, a palette or a plug-in's own code cope with refused changes.
#pragma once

#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/HookAnswer.h>

namespace ZrTest {

class VetoingParameter : public AcceptingParameter {
public:
    using AcceptingParameter::AcceptingParameter;
    using AcceptingParameter::addToGroup;
    using AcceptingParameter::removeFromGroup;

    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override;
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override;
    Zrk::ErrorStatus updateParameterInternal(bool notify) override;

    bool veto = false;
    HookAnswer refusal{Zrk::statusInvalidInput, L"refused"};

protected:
    Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage) override;
    Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage) override;

private:
    Zrk::ErrorStatus answer(ZrString& errorMessage) const;
};

} // namespace ZrTest
