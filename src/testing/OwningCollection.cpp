// OwningCollection.cpp - a collection that owns the parameters it makes and frees them.
#include <zrparameter/testing/OwningCollection.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace ZrTest {

// Keeps the parameters it makes in mOwned, apart from the list that the base class manages. make()
// only creates and owns a parameter, add() also lists it, and the create hook leaves the listing
// to its caller. The delete hook is where single parameters are freed, after the base class has
// logged the call.
TestParameter* OwningCollection::make(const wchar_t* name, const wchar_t* expression,
                                      std::vector<std::string>* parameterLog) {
    return adopt(std::make_unique<TestParameter>(name, expression, parameterLog, this));
}

TestParameter* OwningCollection::add(const wchar_t* name, const wchar_t* expression,
                                     std::vector<std::string>* parameterLog) {
    // Owned before it is listed, so the parameter has an owner if addParameter() throws.
    TestParameter* parameter = make(name, expression, parameterLog);
    addParameter(parameter);
    return parameter;
}

bool OwningCollection::owns(const ZrParameter* parameter) const {
    return std::any_of(mOwned.begin(), mOwned.end(),
                       [&](const auto& owned) { return owned.get() == parameter; });
}

Zrk::ErrorStatus OwningCollection::createParameterInternal(ZrParameter*& parameter) {
    record("create");
    // Made and owned whatever createAnswer says, so a test that sets a failure still gets a
    // pointer.
    parameter = newParameter();
    return createAnswer;
}

Zrk::ErrorStatus
OwningCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    const Zrk::ErrorStatus status = ListingCollection::deleteParametersInternal(parameters);
    // A set makes repeated pointers harmless and lookups quick; pointers that are not in mOwned
    // match nothing and are ignored.
    const std::unordered_set<const ZrParameter*> given(parameters.begin(), parameters.end());
    // Moves the survivors to the front in their old order: owning a, b, c, d and given b and d,
    // the list becomes a, c, b, d with doomed at b.
    const auto doomed = std::stable_partition(mOwned.begin(), mOwned.end(), [&](const auto& owned) {
        return given.count(owned.get()) == 0;
    });
    // Ownership moves out before the erase, so no parameter's destructor runs while mOwned is
    // being changed. This happens even when status is a failure.
    std::vector<std::unique_ptr<ZrParameter>> freed(std::make_move_iterator(doomed),
                                                    std::make_move_iterator(mOwned.end()));
    mOwned.erase(doomed, mOwned.end());
    return status; // the freed parameters go here, once the list no longer holds them
}

ZrParameter* OwningCollection::newParameter() {
    return make(L"created");
}

} // namespace ZrTest
