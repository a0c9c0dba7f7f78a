// ListingCollection.cpp - a collection that lists parameters others own.
#include <zrparameter/testing/ListingCollection.h>

#include <zrparameter/testing/RecordingPaletteHost.h>

namespace ZrTest {

// Logs each hook call and then gives the answer a test has set, without freeing any parameter. The
// deletion check and the column query can also run the base class's behaviour. Without a log the
// hooks answer just the same.
ListingCollection::ListingCollection(const wchar_t* name, std::vector<std::string>* log)
    : ZrParameterCollection(name), mpLog(log) {}

Zrk::ErrorStatus ListingCollection::createParameterInternal(ZrParameter*& parameter) {
    record("create");
    parameter = nullptr;
    return Zrk::statusNotImplemented;
}

Zrk::ErrorStatus ListingCollection::checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) {
    // Logged before the base check, so the line shows the parameters as they came in and appears
    // even when the base refuses.
    record("check", &parameters);
    const Zrk::ErrorStatus status = ZrParameterCollection::checkParametersForDeletion(parameters);
    if (status != Zrk::statusOk)
        return status;
    // Runs only once the base has agreed, and gets the caller's own array. checkAnswer is read
    // afterwards, so the callback can still change the verdict.
    if (onCheck)
        onCheck(parameters);
    return checkAnswer;
}

Zrk::ErrorStatus
ListingCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    record("delete", &parameters);
    return deleteAnswer;
}

Zrk::ErrorStatus ListingCollection::getSupportedPropertiesInternal(
    ZrArray<ZrColumnHeaderProperty>& properties) const {
    // Unset columns leave the choice to the base class; a set but empty list adds no column.
    if (!columns)
        return ZrParameterCollection::getSupportedPropertiesInternal(properties);
    for (const ZrColumnHeaderProperty& column : *columns)
        properties.append(column);
    return Zrk::statusOk;
}

void ListingCollection::record(const char* hook, const ZrArray<ZrParameter*>* parameters) const {
    if (!mpLog)
        return;
    // For a collection named Params, a check of a and b gives "Params.check([a,b])", while a
    // create gives "Params.create".
    std::string line = collectionName().toUtf8() + "." + hook;
    if (parameters)
        line.append("(").append(describeParameters(*parameters)).append(")");
    mpLog->push_back(line);
}

} // namespace ZrTest
