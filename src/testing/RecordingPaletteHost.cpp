// RecordingPaletteHost.cpp - a palette host for tests that records calls and answers as told.
#include <zrparameter/testing/RecordingPaletteHost.h>

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>
#include <zrparameter/testing/Describe.h>

namespace ZrTest {

namespace {

// Stands in for the palette: each call is written to a log as text that looks like the call, and
// those with a result return what the test has set beforehand. Collections and parameters appear
// by name, the manager and group collections by a label looked up from their address. The scope
// class at the end attaches such a host to the single ZrApParameterManagerESW instance and
// detaches it again.
std::string flag(bool value) {
    return value ? "true" : "false";
}

// "[a,b]", each item as `describe` gives it.
template <typename Item, typename Describe>
std::string listOf(const ZrArray<Item>& items, Describe describe) {
    // Commas go only between items: two items a and b give "[a,b]", and an empty array gives "[]".
    std::string out = "[";
    for (int i = 0; i < items.length(); ++i) {
        if (i)
            out += ',';
        out += describe(items[i]);
    }
    return out + "]";
}

std::string strings(const ZrArray<ZrString>& texts) {
    return listOf(texts, [](const ZrString& text) { return text.toUtf8(); });
}

} // namespace

// Also used by ListingCollection for its log, so both logs write parameter lists the same way. A
// null entry shows as "null".
std::string describeParameters(const ZrArray<ZrParameter*>& parameters) {
    return listOf(parameters, [](const ZrParameter* parameter) { return describe(parameter); });
}

// Compares addresses without reading the object, so any pointer type will do. An object without a
// label gives "object", which still tells it from null.
std::string RecordingPaletteHost::labelOf(const void* object) const {
    if (!object)
        return "null";
    const auto found = mLabels.find(object);
    return found != mLabels.end() ? found->second : "object";
}

std::string RecordingPaletteHost::nameOf(const ZrParameterCollection* collection) const {
    return collection ? collection->collectionName().toUtf8() : "null";
}

void RecordingPaletteHost::initialize(ZrParameterManager* manager) {
    record("initialize(" + labelOf(manager) + ")");
}

bool RecordingPaletteHost::show(bool show, bool activate) {
    // The arguments are logged but do not touch the visible flag, so IsVisible() keeps giving the
    // test's answer after a show or hide.
    record("show(" + flag(show) + "," + flag(activate) + ")");
    return showAnswer;
}

bool RecordingPaletteHost::restore(bool restore) {
    record("restore(" + flag(restore) + ")");
    return restoreAnswer;
}

void RecordingPaletteHost::cancelCurrentEdit() {
    record("cancelCurrentEdit()");
}

void RecordingPaletteHost::setESWLockUpdate(bool lock) {
    record("setESWLockUpdate(" + flag(lock) + ")");
}

void RecordingPaletteHost::SetImageListAndIndexPair(CImageList& imageList,
                                                    ZrParameterCollection* collection) {
    // The image list is known only by its id: id 3 with a collection named Params gives
    // "SetImageListAndIndexPair(image3,Params)".
    record("SetImageListAndIndexPair(image" + std::to_string(imageList.id()) + "," +
           nameOf(collection) + ")");
}

Zrk::ErrorStatus RecordingPaletteHost::updateParameterDataInUI(const ZrParameter* parameter) {
    record("updateParameterDataInUI(" + describe(parameter) + ")");
    return updateParameterAnswer;
}

Zrk::ErrorStatus RecordingPaletteHost::addParameterDataInUI(ZrParameter* parameter, int mode) {
    // The mode is logged as a plain number, so a parameter named a with mode 1 gives
    // "addParameterDataInUI(a,1)".
    record("addParameterDataInUI(" + describe(parameter) + "," + std::to_string(mode) + ")");
    return addParameterAnswer;
}

void RecordingPaletteHost::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    // The names are read during the call, so the parameters must still be alive here; the line
    // itself stays valid once they are freed.
    record("deleteParameterDataInUI(" + describeParameters(parameters) + ")");
}

void RecordingPaletteHost::repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) {
    record("repopulateGroupDataInUI(" + labelOf(groupCollection) + ")");
}

Zrk::ErrorStatus RecordingPaletteHost::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    record("updateCurrentGroupDataInUI(" + describe(parameter) + ")");
    return updateCurrentGroupAnswer;
}

void RecordingPaletteHost::showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                               const ZrString& detail) {
    // The status appears as its number. Message and detail go in unquoted, so a comma inside
    // either one looks like a separator in the log.
    record("showErrorTaskDialog(" + std::to_string(status) + "," + message.toUtf8() + "," +
           detail.toUtf8() + ")");
}

void RecordingPaletteHost::markInvalidCell() {
    record("markInvalidCell()");
}

bool RecordingPaletteHost::isListControlDeleted() const {
    // Queries are logged like commands, so an expected log must list them as well.
    record("isListControlDeleted()");
    return listControlDeleted;
}

void RecordingPaletteHost::setFilterLock(bool lock) {
    record("setFilterLock(" + flag(lock) + ")");
}

void RecordingPaletteHost::refresh(bool force) {
    record("refresh(" + flag(force) + ")");
}

bool RecordingPaletteHost::IsVisible() const {
    record("IsVisible()");
    return visible;
}

Zrk::ErrorStatus
RecordingPaletteHost::setPredefinedExpressions(const ZrArray<ZrString>& expressions) {
    record("setPredefinedExpressions(" + strings(expressions) + ")");
    // Kept only when the answer is success, so a refused call leaves the earlier list for
    // getPredefinedExpressions() to return.
    if (setPredefinedAnswer == Zrk::statusOk)
        predefinedExpressions = expressions;
    return setPredefinedAnswer;
}

void RecordingPaletteHost::getPredefinedExpressions(ZrArray<ZrString>& expressions) const {
    record("getPredefinedExpressions()");
    // Replaces what the caller's array held; nothing is appended to it.
    expressions = predefinedExpressions;
}

void RecordingPaletteHost::activeCollectionChanged(ZrParameterCollection* collection) {
    record("activeCollectionChanged(" + nameOf(collection) + ")");
}

void RecordingPaletteHost::resetSearchPattern() {
    record("resetSearchPattern()");
}

void RecordingPaletteHost::hideFilterTree(bool hide) {
    record("hideFilterTree(" + flag(hide) + ")");
}

ZrParameterFilter* RecordingPaletteHost::getCurrentFilter() const {
    record("getCurrentFilter()");
    return currentFilter;
}

// Starts the scope with no host attached, so a host left over from earlier code cannot receive
// calls.
ScopedPaletteHost::ScopedPaletteHost() {
    ZrApParameterManagerESW::instance()->setHost(nullptr);
}

ScopedPaletteHost::ScopedPaletteHost(IZrApParameterManagerESWHost& host) {
    // The manager instance gets the address, so the host must outlive this scope object.
    ZrApParameterManagerESW::instance()->setHost(&host);
}

ScopedPaletteHost::~ScopedPaletteHost() {
    // Sets null and does not bring back an earlier host: when one scope ends inside another, the
    // outer one is left without its host.
    ZrApParameterManagerESW::instance()->setHost(nullptr);
}

} // namespace ZrTest
