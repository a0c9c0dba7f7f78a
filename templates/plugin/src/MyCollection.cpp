// MyCollection.cpp - the plug-in's collection, which owns its parameters.
#include "MyCollection.h"

#include "MyParameter.h"

#include <zrparameter/palette/ZrApParameterManagerESW.h>

namespace MyPlugin {

MyCollection::MyCollection() : ZrParameterCollection(L"My dimensions") {}

// Parameters still listed at the end are the collection's to free.
MyCollection::~MyCollection() {
    for (ZrParameter* parameter : getParameters())
        delete parameter;
}

Zrk::ErrorStatus MyCollection::createParameterInternal(ZrParameter*& parameter) {
    parameter = new MyParameter(*this);
    return Zrk::statusOk;
}

// A parameter that another one still uses stays. The deletion check carries no
// message, so the collection shows the reason itself.
Zrk::ErrorStatus MyCollection::checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) {
    ZrString message;
    const Zrk::ErrorStatus status = mExpressions.checkDeletion(parameters, message);
    if (status != Zrk::statusOk)
        ZrApParameterManagerESW::instance()->showErrorTaskDialog(status, message, ZrString());
    return status;
}

// The table forgets them first; the base class drops the pointers from the list afterwards.
Zrk::ErrorStatus MyCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    mExpressions.remove(parameters);
    for (ZrParameter* parameter : parameters)
        delete parameter;
    return Zrk::statusOk;
}

} // namespace MyPlugin
