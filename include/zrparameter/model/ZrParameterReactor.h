/// @file
/// ZrParameterReactor.h - the observer interface of a parameter.
///
/// Every operation has an empty default body, so a reactor overrides only what it
/// needs. Nothing is returned: a reactor cannot stop the change it hears of.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;
class ZrParameterProperty;

/// The observer interface of a parameter (ZrParameter::addReactor()).
///
/// **Ownership.** A parameter only points to its reactors: the module that creates a
/// reactor deletes it, after taking it off every parameter it was added to. A
/// parameter's destructor tells no reactor.
///
/// A reactor hears, in this order, the announcement (`...ToBeChanged`), and then either
/// the change (`...Changed`) or changeFailed(). It may read the parameter while it is
/// told, and add or remove reactors: one added is told in the same pass, one removed
/// before its turn is not. It may even destroy the parameter, which ends the
/// notification (and, during an announcement, the change).
class ZR_PARAMETER_API ZrParameterReactor {
public:
    /// ZrParameter::setName() is about to ask its veto hook about `newName`.
    virtual void nameToBeChanged(ZrParameter* parameter, const ZrString& newName);
    /// ZrParameter::setName() has stored `newName`.
    virtual void nameChanged(ZrParameter* parameter, const ZrString& newName);
    /// ZrParameter::setExpression() is about to ask its veto hook about `newExpression`.
    virtual void expressionToBeChanged(ZrParameter* parameter, const ZrString& newExpression);
    /// ZrParameter::setExpression() has stored `newExpression`.
    virtual void expressionChanged(ZrParameter* parameter, const ZrString& newExpression);
    /// `property` is the parameter's own property, still holding the old value.
    /// Sent by ZrParameter::setProperty() before the change hook.
    virtual void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty* property);
    /// The same property object, now holding the new value.
    virtual void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property);
    /// Sent by ZrParameter::notifyParameterModified() and by
    /// ZrParameter::updateParameter(true).
    virtual void parameterModified(ZrParameter* parameter);
    /// A veto hook refused a change; the parameter itself is not passed.
    /// `status` and `message` are the hook's; `detail` is the second text of
    /// ZrParameterProperty::applyValue(), and empty for the other setters.
    virtual void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                              const ZrString& detail);
    /// The parameter's own group list, still unchanged.
    /// Sent by ZrParameter::addToGroup() and removeFromGroup() before the veto hook.
    virtual void groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes);
    /// The parameter's own group list, already changed.
    /// Sent by ZrParameter::addToGroup(), removeFromGroup() and
    /// setGroupNameIndexesInternal(); the last sends no announcement before it.
    virtual void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes);
    /// Detaches from nothing: take the reactor off its parameters before deleting it.
    virtual ~ZrParameterReactor();
};
