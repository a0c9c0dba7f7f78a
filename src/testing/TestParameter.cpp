// TestParameter.cpp - a concrete parameter whose hooks answer as a test scripts them.
#include <zrparameter/testing/TestParameter.h>

#include <zrparameter/testing/Describe.h>

namespace ZrTest {

// A parameter whose hooks mostly log their call and then answer from public fields that a test
// sets. Some hooks only return the scripted status, and some use the base class until an optional
// answer is given. The two store hooks always run the base class and then return storeAnswer.
// Lines go through record() to the parameter's own list and to an optional shared log, which shows
// their order among lines from other objects.
TestParameter::TestParameter(ZrParameterCollection* owner, std::vector<std::string>* sharedLog)
    : ZrParameter(owner), mpSharedLog(sharedLog) {}

TestParameter::TestParameter(const wchar_t* name, const wchar_t* expression,
                             std::vector<std::string>* sharedLog, ZrParameterCollection* owner)
    : TestParameter(owner, sharedLog) {
    // The calls name the base class to get past this class's own overrides, so setting up the
    // parameter adds no lines to the logs.
    ZrParameter::setNameInternal(name);
    ZrParameter::setExpressionInternal(expression);
}

Zrk::ErrorStatus TestParameter::getHighlightObjectId(ZrDbObjectId& id) {
    record("getHighlightObjectId");
    // The id is written even when the scripted status is a failure, as is the value in getValue().
    id = highlightId;
    return highlightIdAnswer;
}

Zrk::ErrorStatus TestParameter::getDescription(ZrString& text) const {
    text = description;
    return Zrk::statusOk;
}

Zrk::ErrorStatus TestParameter::setDescription(const ZrString& text) {
    // A refused change leaves the old description in place.
    if (descriptionAnswer == Zrk::statusOk)
        description = text;
    return descriptionAnswer;
}

Zrk::ErrorStatus TestParameter::getValue(ZrDbEvalVariant& value) {
    record("getValue");
    value = currentValue;
    return valueAnswer;
}

Zrk::ErrorStatus TestParameter::getTypeName(ZrString& typeName) const {
    typeName = L"TestParameter";
    return Zrk::statusOk;
}

Zrk::ErrorStatus TestParameter::getValueString(ZrString& text) const {
    // Built from currentValue directly, so it neither logs a getValue line nor depends on
    // valueAnswer.
    text = ZrString::fromUtf8(describe(currentValue));
    return Zrk::statusOk;
}

Zrk::ErrorStatus TestParameter::validateName(const ZrString& newName, ZrString& errorMessage) {
    record("validateName(" + quoted(newName) + ")");
    return nameAnswer.give(errorMessage);
}

Zrk::ErrorStatus TestParameter::validateExpression(const ZrString& newExpression,
                                                   ZrString& errorMessage) {
    record("validateExpression(" + quoted(newExpression) + ")");
    return expressionAnswer.give(errorMessage);
}

Zrk::ErrorStatus TestParameter::updateParameterInternal(bool notify) {
    // Nothing is recalculated; the flag is only logged and the scripted status returned.
    record(std::string("updateParameterInternal(") + (notify ? "true" : "false") + ")");
    return updateAnswer;
}

Zrk::ErrorStatus TestParameter::getValueSet(PropNameIndex index,
                                            ZrParameterValueSet*& valueSet) const {
    record("getValueSet(column " + std::to_string(static_cast<int>(index)) + ")");
    // Being set is what counts: an answer that holds a null value set is still given out, with
    // statusOk.
    if (!columnValueSet)
        return ZrParameter::getValueSet(index, valueSet);
    valueSet = *columnValueSet;
    return Zrk::statusOk;
}

Zrk::ErrorStatus TestParameter::addToGroup(const short& index, ZrString& errorMessage) {
    record("addToGroup(" + std::to_string(index) + ")");
    // A scripted answer replaces the base class step, so even a scripted statusOk does not run the
    // base's own group handling. removeFromGroup() works the same way.
    if (!addToGroupAnswer)
        return ZrParameter::addToGroup(index, errorMessage);
    return addToGroupAnswer->give(errorMessage);
}

Zrk::ErrorStatus TestParameter::removeFromGroup(const short& index, ZrString& errorMessage) {
    record("removeFromGroup(" + std::to_string(index) + ")");
    if (!removeFromGroupAnswer)
        return ZrParameter::removeFromGroup(index, errorMessage);
    return removeFromGroupAnswer->give(errorMessage);
}

Zrk::ErrorStatus TestParameter::setNameInternal(const ZrString& name) {
    record("setNameInternal(" + quoted(name) + ")");
    // The name is stored before storeAnswer is returned, so a scripted failure still leaves the
    // new name in the parameter. The same holds for the expression.
    ZrParameter::setNameInternal(name);
    return storeAnswer;
}

Zrk::ErrorStatus TestParameter::setExpressionInternal(const ZrString& expression) {
    record("setExpressionInternal(" + quoted(expression) + ")");
    ZrParameter::setExpressionInternal(expression);
    return storeAnswer;
}

void TestParameter::record(const std::string& line) const {
    mCalls.push_back(line);
    if (mpSharedLog)
        mpSharedLog->push_back(line);
}

} // namespace ZrTest
