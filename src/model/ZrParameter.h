// ZrParameter.h - the abstract base class of every parameter.
//
// A parameter has a name, an expression, owned typed properties, 16-bit group
// name indexes, reactors and the collection that holds it. Every public setter
// runs one change protocol: stop when nothing changes, announce, let the concrete
// type veto, then either report the refusal or apply and announce the change.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameterCollection;
class ZrParameterProperty;
class ZrParameterReactor;
class ZrParameterValueSet;

class ZR_PARAMETER_API ZrParameter {
public:
    // The palette column whose value set is asked for. kNamedProperty asks for the
    // value set of the property the request names; the other columns are for the
    // concrete types to interpret.
    enum PropNameIndex : int {
        kNameColumn = 0,
        kExpressionColumn = 1,
        kValueColumn = 2,
        kNamedProperty = 3,
        kTypeColumn = 4,
        kDescriptionColumn = 5,
    };

    struct PropNameInfo {
        PropNameIndex index;
        ZrString name; // read only for kNamedProperty
    };

    explicit ZrParameter(ZrParameterCollection* owner);
    ZrParameter(const ZrParameter&) = delete;
    ZrParameter& operator=(const ZrParameter&) = delete;
    // Deletes the properties; tells no reactor and leaves the collection alone. A
    // change of this parameter whose reactors are being told when it goes ends
    // there; a setter whose announcement destroyed it answers statusInvalidInput.
    virtual ~ZrParameter();

protected:
    // Value set of a fixed column; none in this class.
    virtual Zrk::ErrorStatus getValueSet(PropNameIndex index, ZrParameterValueSet*& valueSet) const;

public:
    // The database object the parameter stands for; null in this class.
    virtual Zrk::ErrorStatus getObjectId(ZrDbObjectId& id) const;
    // The database object that highlight() works on.
    virtual Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) = 0;
    virtual Zrk::ErrorStatus getDescription(ZrString& description) const = 0;
    virtual Zrk::ErrorStatus setDescription(const ZrString& description) = 0;
    virtual Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) = 0;
    virtual Zrk::ErrorStatus getTypeName(ZrString& typeName) const = 0;
    virtual Zrk::ErrorStatus getValueString(ZrString& text) const = 0;
    virtual bool hasAngularUnits();
    virtual bool isExpressionReadOnly();
    // Pushes (on) or pops the highlight of the object getHighlightObjectId names.
    // `flag` is for concrete types to interpret.
    virtual Zrk::ErrorStatus highlight(bool on, bool flag);
    virtual Zrk::ErrorStatus hide(bool hidden);
    // True, with `convertible` true, when the value is a real or an integer.
    virtual bool convertPrecision(bool& convertible);
    virtual Zrk::ErrorStatus getContextMenuStringItems(ZrArray<ZrString>& items) const;
    virtual Zrk::ErrorStatus executeContextMenuStringItem(const ZrString& item);

protected:
    // Veto hooks of the public group operations; both refuse in this class.
    virtual Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage);
    virtual Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage);
    virtual Zrk::ErrorStatus setNameInternal(const ZrString& name);
    virtual Zrk::ErrorStatus setExpressionInternal(const ZrString& expression);
    // Replaces the group list (unless given the list itself) and announces it.
    virtual Zrk::ErrorStatus setGroupNameIndexesInternal(const ZrArray<short>& indexes);

public:
    virtual Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) = 0;
    virtual Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                                ZrString& errorMessage) = 0;
    virtual Zrk::ErrorStatus updateParameterInternal(bool notify) = 0;

    const ZrString& getName() const { return mName; }
    const ZrString& getExpression() const { return mExpression; }
    ZrParameterCollection* getOwner() const { return mpOwner; }

    Zrk::ErrorStatus setName(const ZrString& newName);
    Zrk::ErrorStatus setExpression(const ZrString& newExpression);
    Zrk::ErrorStatus setProperty(const ZrParameterProperty& newProperty);
    Zrk::ErrorStatus addToGroup(const short& index);
    Zrk::ErrorStatus removeFromGroup(const short& index);
    Zrk::ErrorStatus getGroupNameIndexes(ZrArray<short>& indexes) const;
    // The group indexes in place, for readers that need no copy of their own.
    const ZrArray<short>& groupNameIndexes() const { return mGroupNameIndexes; }

    const ZrArray<ZrParameterProperty*>& getProperties() const { return mProperties; }
    ZrParameterProperty* getProperty(const wchar_t* name);
    const ZrParameterProperty* getProperty(const wchar_t* name) const;
    // Takes ownership on success.
    Zrk::ErrorStatus addProperty(ZrParameterProperty* property);
    // Deletes the property.
    Zrk::ErrorStatus removeProperty(const wchar_t* name);

    Zrk::ErrorStatus addReactor(ZrParameterReactor* reactor);
    Zrk::ErrorStatus removeReactor(ZrParameterReactor* reactor);
    const ZrArray<ZrParameterReactor*>& reactors() const { return mReactors; }

    void notifyParameterModified();
    Zrk::ErrorStatus updateParameter(bool notify);
    Zrk::ErrorStatus getValueSet(const PropNameInfo& info, ZrParameterValueSet*& valueSet) const;

protected:
    Zrk::ErrorStatus pushHighlight(ZrDbObjectId& id, ZrDbEntity* entity);
    Zrk::ErrorStatus popHighlight(ZrDbObjectId& id, ZrDbEntity* entity);
    bool isPushHighlighted() { return mIsPushHighlighted; }
    void setIsPushHighlighted(bool highlighted) { mIsPushHighlighted = highlighted; }

private:
    ZrParameter();

    template <typename Call> bool tellReactors(Call&& call);
    template <typename Announce, typename Veto, typename Apply, typename Announced>
    Zrk::ErrorStatus runChange(Announce announce, Veto veto, Apply apply, Announced announced);

    ZrArray<ZrParameterProperty*> mProperties;
    ZrParameterCollection* mpOwner;
    ZrString mName;
    ZrString mExpression;
    ZrArray<ZrParameterReactor*> mReactors;
    ZrArray<short> mGroupNameIndexes;
    bool mIsPushHighlighted;
};
