// VetoingParameter.cpp - an accepting parameter that refuses every change while told to.
#include <zrparameter/testing/VetoingParameter.h>

namespace ZrTest {

// Refuses name, expression, update and group changes while veto is set and accepts them otherwise.
// veto is read on every call, so a test can switch it between two changes.
Zrk::ErrorStatus VetoingParameter::validateName(const ZrString&, ZrString& errorMessage) {
    return answer(errorMessage);
}

Zrk::ErrorStatus VetoingParameter::validateExpression(const ZrString&, ZrString& errorMessage) {
    return answer(errorMessage);
}

Zrk::ErrorStatus VetoingParameter::updateParameterInternal(bool) {
    // This hook has no message to fill, so only the status of the refusal is used.
    return veto ? refusal.status : Zrk::statusOk;
}

Zrk::ErrorStatus VetoingParameter::addToGroup(const short&, ZrString& errorMessage) {
    return answer(errorMessage);
}

Zrk::ErrorStatus VetoingParameter::removeFromGroup(const short&, ZrString& errorMessage) {
    return answer(errorMessage);
}

Zrk::ErrorStatus VetoingParameter::answer(ZrString& errorMessage) const {
    // When nothing is refused, errorMessage stays as the caller passed it.
    return veto ? refusal.give(errorMessage) : Zrk::statusOk;
}

} // namespace ZrTest
