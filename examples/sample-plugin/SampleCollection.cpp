// SampleCollection.cpp - the sample plug-in's collection and its column enabler.
#include "SampleCollection.h"

#include "SampleParameter.h"
#include "SampleProperty.h"

#include <unordered_set>

namespace Sample {

// Creates user parameters on the heap and frees them again, either on deletion or when the
// collection itself goes. Name lookup, the deletion check and the bookkeeping on removal are
// passed on to mExpressions. The column methods append to the array they are given, so they add to
// the columns already there.
UserCollection::UserCollection(const wchar_t* name) : ZrParameterCollection(name) {}

UserCollection::~UserCollection() {
    // Copying into a set first means that a parameter listed twice is deleted once, and that the
    // loop does not walk the collection's own list while the objects go.
    std::unordered_set<ZrParameter*> unique(getParameters().begin(), getParameters().end());
    for (ZrParameter* parameter : unique)
        delete parameter;
}

Zrk::ErrorStatus UserCollection::createParameterInternal(ZrParameter*& parameter) {
    // The new parameter keeps no owner but this collection's delete calls, and it is not entered
    // in any list here.
    parameter = new UserParameter(*this);
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserCollection::checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) {
    ZrString message;
    const Zrk::ErrorStatus status = mExpressions.checkDeletion(parameters, message);
    // The framework's deletion hook carries no message, so the refusal is shown here.
    if (status != Zrk::statusOk)
        ZrApParameterManagerESW::instance()->showErrorTaskDialog(status, message, ZrString());
    return status;
}

Zrk::ErrorStatus UserCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    // A pointer may be given twice; each object goes once.
    mExpressions.remove(parameters);
    std::unordered_set<ZrParameter*> unique(parameters.begin(), parameters.end());
    for (ZrParameter* parameter : unique)
        delete parameter;
    return Zrk::statusOk;
}

// Gives a plain pointer that is valid only until the parameter is deleted.
ZrParameter* UserCollection::findParameter(const ZrString& name) const {
    return mExpressions.find(name);
}

Zrk::ErrorStatus
UserCollection::getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const {
    properties.append(ZrColumnHeaderProperty{kNote, L"Note", 0, false});
    return Zrk::statusOk;
}

void OriginColumnEnabler::addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) {
    properties.append(ZrColumnHeaderProperty{kOrigin, L"Origin", 0, true});
}

} // namespace Sample
