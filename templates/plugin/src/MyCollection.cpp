// MyCollection.cpp - the plug-in's collection, which owns its parameters.
#include "MyCollection.h"

#include "MyParameter.h"

namespace MyPlugin {

MyCollection::MyCollection() : ZrParameterCollection(L"My constants") {}

// Parameters still listed at the end are the collection's to free.
MyCollection::~MyCollection() {
    for (ZrParameter* parameter : getParameters())
        delete parameter;
}

Zrk::ErrorStatus MyCollection::createParameterInternal(ZrParameter*& parameter) {
    parameter = new MyParameter(this);
    return Zrk::statusOk;
}

// The base class drops the pointers from the list afterwards.
Zrk::ErrorStatus MyCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    for (ZrParameter* parameter : parameters)
        delete parameter;
    return Zrk::statusOk;
}

} // namespace MyPlugin
