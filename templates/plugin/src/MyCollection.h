// MyCollection.h - the plug-in's collection, which owns its parameters.
//
// The manager asks it for a new parameter (createParameterInternal) and adds it
// in a separate step; deleteParametersInternal frees the parameters the manager
// deletes. The framework never deletes a parameter itself. The collection's
// expression table keeps who refers to whom and the values, in millimetres.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/expressions/ZrExpressionTable.h>

namespace MyPlugin {

class MyCollection : public ZrParameterCollection {
public:
    MyCollection();
    ~MyCollection() override;
    MyCollection(const MyCollection&) = delete;
    MyCollection& operator=(const MyCollection&) = delete;

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    ZrExpressionTable& expressions() { return mExpressions; }

private:
    ZrExpressionTable mExpressions{ZrLengthUnit::kMillimetre};
};

} // namespace MyPlugin
