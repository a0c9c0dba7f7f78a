// SampleCollection.cpp - the sample plug-in's collection and its column enabler.
#include "SampleCollection.h"

#include "SampleExpression.h"
#include "SampleParameter.h"
#include "SampleProperty.h"
#include "SampleText.h"

#include <unordered_set>

namespace Sample {

UserCollection::UserCollection(const wchar_t* name) : ZrParameterCollection(name) {}

UserCollection::~UserCollection() {
    std::unordered_set<ZrParameter*> unique(getParameters().begin(), getParameters().end());
    for (ZrParameter* parameter : unique)
        delete parameter;
}

Zrk::ErrorStatus UserCollection::createParameterInternal(ZrParameter*& parameter) {
    parameter = new UserParameter(*this);
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserCollection::checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) {
    const std::unordered_set<const ZrParameter*> leaving(parameters.begin(), parameters.end());
    for (const ZrParameter* staying : getParameters()) {
        if (leaving.count(staying))
            continue;
        for (const std::wstring& name : mValues.references(staying)) {
            const ZrParameter* used = mValues.find(name.c_str());
            if (!used || !leaving.count(used))
                continue;
            // The framework's deletion hook carries no message, so the refusal is shown here.
            ZrApParameterManagerESW::instance()->showErrorTaskDialog(
                Zrk::statusInvalidInput,
                ZrString::fromUtf8(quoted(staying->getName()) + " still uses " +
                                   quoted(used->getName()) + "."),
                ZrString());
            return Zrk::statusInvalidInput;
        }
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus UserCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    // A pointer may be given twice; each object goes once.
    std::unordered_set<ZrParameter*> unique(parameters.begin(), parameters.end());
    for (ZrParameter* parameter : unique) {
        mValues.removed(parameter);
        delete parameter;
    }
    return Zrk::statusOk;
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
