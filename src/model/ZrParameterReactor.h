// ZrParameterReactor.h - the observer interface of a parameter.
//
// Every operation has an empty default body, so a reactor overrides only what it
// needs. Nothing is returned: a reactor cannot stop the change it hears of.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;
class ZrParameterProperty;

class ZR_PARAMETER_API ZrParameterReactor {
public:
    virtual void nameToBeChanged(ZrParameter* parameter, const ZrString& newName);
    virtual void nameChanged(ZrParameter* parameter, const ZrString& newName);
    virtual void expressionToBeChanged(ZrParameter* parameter, const ZrString& newExpression);
    virtual void expressionChanged(ZrParameter* parameter, const ZrString& newExpression);
    // `property` is the parameter's own property, still holding the old value.
    virtual void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty* property);
    // The same property object, now holding the new value.
    virtual void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property);
    virtual void parameterModified(ZrParameter* parameter);
    // A veto hook refused a change; the parameter itself is not passed.
    virtual void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                              const ZrString& detail);
    // The parameter's own group list, still unchanged.
    virtual void groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes);
    // The parameter's own group list, already changed.
    virtual void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes);
    virtual ~ZrParameterReactor();
};
