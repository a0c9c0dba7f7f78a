// ZrParameterObservers.h - the observers that carry model events to the palette.
//
// ZrParameterCollectionObserver watches collections (additions, coming
// deletions); its embedded ZrParameterObserver watches parameters (changes and
// refused changes). Each turns what it hears into calls of the palette bridge.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/model/ZrParameterReactor.h>

class ZR_PARAMETER_API ZrParameterObserver : public ZrParameterReactor {
public:
    void nameChanged(ZrParameter* parameter, const ZrString& newName) override;
    void expressionChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void parameterModified(ZrParameter* parameter) override;
    void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                      const ZrString& detail) override;
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;
    ~ZrParameterObserver() override;
};

class ZR_PARAMETER_API ZrParameterCollectionObserver : public ZrParameterCollectionReactor {
public:
    void parameterAdded(ZrParameter* parameter) override;
    void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters) override;
    ~ZrParameterCollectionObserver() override;

    ZrParameterObserver* parameterObserver() { return &mParameterObserver; }

private:
    ZrParameterObserver mParameterObserver;
};
