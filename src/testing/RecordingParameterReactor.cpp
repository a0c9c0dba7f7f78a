// RecordingParameterReactor.cpp - a parameter reactor that logs every notification.
#include <zrparameter/testing/RecordingParameterReactor.h>

#include <zrparameter/model/ZrParameterProperty.h>
#include <zrparameter/testing/Describe.h>

#include <utility>

namespace ZrTest {

namespace {

// Turns every reactor notification into one line of text and hands it to record(), the single
// place where lines are stored and passed on. Handlers with an argument build the line as
// operation(parameter, argument) through call(). They also keep the last parameter, property and
// group list they were given as plain pointers, so that a test can check which object was passed.
// Those pointers own nothing and are only good while the sender's objects live.
std::string call(const char* operation, ZrParameter* parameter, const std::string& argument) {
    return std::string(operation) + "(" + describe(parameter) + ", " + argument + ")";
}

std::string describeProperty(const ZrParameterProperty* property) {
    // A null property is logged as "null" instead of being dereferenced.
    if (!property)
        return "null";
    return property->getName().toUtf8() + "=" + describe(property->value());
}

} // namespace

RecordingParameterReactor::RecordingParameterReactor(std::string label,
                                                     std::vector<std::string>* sharedLog)
    : mLabel(std::move(label)), mpSharedLog(sharedLog) {}

void RecordingParameterReactor::nameToBeChanged(ZrParameter* parameter, const ZrString& newName) {
    record(parameter, call("nameToBeChanged", parameter, quoted(newName)));
}

void RecordingParameterReactor::nameChanged(ZrParameter* parameter, const ZrString& newName) {
    record(parameter, call("nameChanged", parameter, quoted(newName)));
}

void RecordingParameterReactor::expressionToBeChanged(ZrParameter* parameter,
                                                      const ZrString& newExpression) {
    record(parameter, call("expressionToBeChanged", parameter, quoted(newExpression)));
}

void RecordingParameterReactor::expressionChanged(ZrParameter* parameter,
                                                  const ZrString& newExpression) {
    record(parameter, call("expressionChanged", parameter, quoted(newExpression)));
}

void RecordingParameterReactor::propertyToBeChanged(ZrParameter* parameter,
                                                    const ZrParameterProperty* property) {
    // Stored before record(), because record() runs onEvent and a callback may want to look at the
    // property of the event it is told about.
    lastProperty = property;
    record(parameter, call("propertyToBeChanged", parameter, describeProperty(property)));
}

void RecordingParameterReactor::propertyChanged(ZrParameter* parameter,
                                                const ZrParameterProperty* property) {
    lastProperty = property;
    record(parameter, call("propertyChanged", parameter, describeProperty(property)));
}

void RecordingParameterReactor::parameterModified(ZrParameter* parameter) {
    record(parameter, "parameterModified(" + describe(parameter) + ")");
}

void RecordingParameterReactor::changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                                             const ZrString& detail) {
    // There is no parameter here, so null is passed and lastParameter keeps pointing at the one
    // from the previous notification.
    record(nullptr, "changeFailed(" + std::to_string(static_cast<int>(status)) + ", " +
                        quoted(message) + ", " + quoted(detail) + ")");
}

void RecordingParameterReactor::groupsToBeChanged(ZrParameter* parameter,
                                                  const ZrArray<short>& groupNameIndexes) {
    // Keeps the address of the sender's array, not its contents, so the array must still exist
    // when a test reads through lastGroups.
    lastGroups = &groupNameIndexes;
    record(parameter, call("groupsToBeChanged", parameter, describe(groupNameIndexes)));
}

void RecordingParameterReactor::groupsChanged(ZrParameter* parameter,
                                              const ZrArray<short>& groupNameIndexes) {
    lastGroups = &groupNameIndexes;
    record(parameter, call("groupsChanged", parameter, describe(groupNameIndexes)));
}

// The callback comes last, so both logs already hold the line when it runs. The label goes only
// into the shared log: with label "A" the line x is stored as x in mEvents and as "A: x" in the
// shared log, while an empty label adds no prefix.
void RecordingParameterReactor::record(ZrParameter* parameter, const std::string& line) {
    if (parameter)
        lastParameter = parameter;
    mEvents.push_back(line);
    if (mpSharedLog)
        mpSharedLog->push_back(mLabel.empty() ? line : mLabel + ": " + line);
    if (onEvent)
        onEvent(line);
}

} // namespace ZrTest
