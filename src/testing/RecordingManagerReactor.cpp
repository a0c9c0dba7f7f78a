// RecordingManagerReactor.cpp - a manager reactor that logs every notification.
#include <zrparameter/testing/RecordingManagerReactor.h>

#include <zrparameter/collections/ZrParameterCollection.h>

namespace ZrTest {

// Turns each manager notification into one line of text. Two record() overloads name the subject,
// a collection by its own name and a group collection by a label looked up from its address. Both
// end in the string overload, which adds this reactor's label, stores the line and then tells the
// test's callback.
void RecordingManagerReactor::collectionToBeRegistered(ZrParameterCollection* collection) {
    record("collectionToBeRegistered", collection);
}
void RecordingManagerReactor::collectionRegistered(ZrParameterCollection* collection) {
    record("collectionRegistered", collection);
}
void RecordingManagerReactor::collectionToBeUnregistered(ZrParameterCollection* collection) {
    record("collectionToBeUnregistered", collection);
}
void RecordingManagerReactor::collectionUnregistered(ZrParameterCollection* collection) {
    record("collectionUnregistered", collection);
}
void RecordingManagerReactor::activeCollectionToBeSwitched(ZrParameterCollection* collection) {
    record("activeCollectionToBeSwitched", collection);
}
void RecordingManagerReactor::activeCollectionSwitched(ZrParameterCollection* collection) {
    record("activeCollectionSwitched", collection);
}
void RecordingManagerReactor::groupCollectionToBeRegistered(
    ZrParameterGroupCollection* groupCollection) {
    record("groupCollectionToBeRegistered", groupCollection);
}
void RecordingManagerReactor::groupCollectionRegistered(
    ZrParameterGroupCollection* groupCollection) {
    record("groupCollectionRegistered", groupCollection);
}
void RecordingManagerReactor::groupCollectionToBeUnregistered(
    ZrParameterGroupCollection* groupCollection) {
    record("groupCollectionToBeUnregistered", groupCollection);
}
void RecordingManagerReactor::groupCollectionUnregistered(
    ZrParameterGroupCollection* groupCollection) {
    record("groupCollectionUnregistered", groupCollection);
}

void RecordingManagerReactor::record(const char* operation,
                                     const ZrParameterCollection* collection) {
    // The name is copied now, so the line stays valid after the collection is renamed or
    // destroyed. With the label r1 and a collection named Params, a registration reads
    // "r1.collectionRegistered(Params)".
    const std::string name = collection ? collection->collectionName().toUtf8() : "null";
    record(std::string(operation) + "(" + name + ")");
}

void RecordingManagerReactor::record(const char* operation,
                                     const ZrParameterGroupCollection* groupCollection) {
    // Only the address is used and the group collection is never read, so this does not depend on
    // the state the object is in. One without a label is logged as "object".
    const auto found = mLabels.find(groupCollection);
    const std::string name = !groupCollection         ? "null"
                             : found != mLabels.end() ? found->second
                                                      : "object";
    record(std::string(operation) + "(" + name + ")");
}

void RecordingManagerReactor::record(const std::string& line) {
    const std::string labelled = mLabel + "." + line;
    // Stored before the callback runs, so the callback finds its own line in the log, and
    // notifications it sets off are logged after this one.
    mLog.push_back(labelled);
    if (onEvent)
        onEvent(labelled);
}

} // namespace ZrTest
