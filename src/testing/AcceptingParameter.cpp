// AcceptingParameter.cpp - the cheapest concrete parameter: every hook accepts.
#include <zrparameter/testing/AcceptingParameter.h>

namespace ZrTest {

// Gives a parameter whose hooks succeed without doing anything. Queries replace the caller's
// output with a default value, so nothing stale is left in it, while setters and validators ignore
// their input. What state there is, such as the group indexes, lives in ZrParameter.
AcceptingParameter::AcceptingParameter(ZrParameterCollection* owner) : ZrParameter(owner) {}

AcceptingParameter::AcceptingParameter(std::initializer_list<short> groups,
                                       ZrParameterCollection* owner)
    : ZrParameter(owner) {
    ZrArray<short> indexes;
    for (short group : groups)
        indexes.append(group);
    // Goes straight to the internal setter because addToGroup() below stores nothing. A list of
    // {2, 5} is passed on as the indexes 2 and 5, in that order.
    setGroupNameIndexesInternal(indexes);
}

Zrk::ErrorStatus AcceptingParameter::getHighlightObjectId(ZrDbObjectId& id) {
    id = ZrDbObjectId();
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::getDescription(ZrString& description) const {
    description = ZrString();
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::setDescription(const ZrString&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::getValue(ZrDbEvalVariant& value) {
    value = ZrDbEvalVariant();
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::getTypeName(ZrString& typeName) const {
    typeName = L"AcceptingParameter";
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::getValueString(ZrString& text) const {
    text = ZrString();
    return Zrk::statusOk;
}

// Accepts even an empty name. The second text is left as the caller passed it, so it says nothing
// about the outcome.
Zrk::ErrorStatus AcceptingParameter::validateName(const ZrString&, ZrString&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::validateExpression(const ZrString&, ZrString&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::updateParameterInternal(bool) {
    return Zrk::statusOk;
}

// A success here is only an answer: this hook does not change the group indexes.
Zrk::ErrorStatus AcceptingParameter::addToGroup(const short&, ZrString&) {
    return Zrk::statusOk;
}

Zrk::ErrorStatus AcceptingParameter::removeFromGroup(const short&, ZrString&) {
    return Zrk::statusOk;
}

} // namespace ZrTest
