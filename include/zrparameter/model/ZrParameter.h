/// @file
/// ZrParameter.h - the abstract base class of every parameter.
///
/// A parameter has a name, an expression, owned typed properties, 16-bit group
/// name indexes, reactors and the collection that holds it. Every public setter
/// runs one change protocol: stop when nothing changes, announce, let the concrete
/// type veto, then either report the refusal or apply and announce the change.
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

/// The abstract base class of every parameter; plug-ins derive the concrete types.
///
/// **Exceptions.** Plug-in code (hooks, reactors, the palette host, host services) may
/// throw, and any allocation may throw std::bad_alloc. The framework throws nothing of
/// its own and catches nothing it cannot settle: the exception reaches the caller
/// unchanged, as in the standard library, after the framework has put its own state
/// right (the basic guarantee, and the strong one where noted):
/// - a change that was announced is always settled: when a reactor, the veto hook or
///   the storing hook throws before the change is applied, every reactor that heard
///   the announcement hears changeFailed() with Zrk::statusException, and the change
///   is not applied (strong); a reactor that throws while the outcome is told keeps no
///   other from hearing it;
/// - a collection never lists a parameter that its deletion hook was handed, also when
///   the hook throws after freeing some; a reactor that throws while a deletion is
///   announced stops it, and the palette gets back the rows that the manager's observer
///   had already taken out, so its rows stay those of the registered parameters; a
///   parameter whose addition a reactor stopped leaves the palette again; a
///   collection destroyed while registered is taken off the manager's lists and its
///   rows out of the palette; the palette's update and filter locks are
///   released; a registration, an addition, a new active collection or group
///   collection that an exception cuts short is undone (strong);
/// - a manager whose palette failed to initialise tries again at its next use;
/// - nothing escapes a destructor or the C entry points (zrrxEntryPoint answers
///   ZrRx::kRetError).
///
/// A palette host must not throw from calls that release something: unlocking
/// (`setESWLockUpdate(false)`, `setFilterLock(false)`) and removing rows
/// (`deleteParameterDataInUI`); the framework cannot take back a release that was
/// refused.
///
/// **Ownership.** A parameter owns its properties: it deletes one in removeProperty()
/// and all of them in its destructor. It owns neither its reactors nor its owner
/// collection. Nothing in the framework deletes a parameter: the concrete collection
/// does, in its ZrParameterCollection::deleteParametersInternal() hook or its own
/// destructor.
///
/// **A new parameter** is created, added and named in three steps:
/// 1. ZrParameterManager::createParameter() asks the active collection's
///    ZrParameterCollection::createParameterInternal() for a new object, whose owner is
///    that collection. It is in no list yet.
/// 2. ZrParameterManager::addParameter() appends it to the active collection
///    (ZrParameterCollection::addParameter()). The collection's reactors hear
///    ZrParameterCollectionReactor::parameterAdded(); the manager's collection observer
///    then attaches the palette's parameter observer and shows the parameter in a
///    visible palette.
/// 3. setName() and setExpression() give it its name and expression through the change
///    protocol, so validateName() and validateExpression() may refuse them (a name that
///    is taken, say) and the palette shows each change.
///
/// **The change protocol** of setName(), setExpression(), setProperty(), addToGroup() and
/// removeFromGroup():
/// 1. When nothing would change, return statusOk at once: no reactor hears anything and
///    no hook runs.
/// 2. Tell every reactor that the change is about to happen (`...ToBeChanged`). A
///    reactor that destroys the parameter here ends the change: the setter answers
///    statusInvalidInput and reads nothing more.
/// 3. Ask the veto hook. It may fill a message (and, for properties, a detail text).
/// 4. On a refusal, tell every reactor ZrParameterReactor::changeFailed() with the hook's
///    status and texts, change nothing and return the hook's status unchanged.
/// 5. Otherwise apply the change, tell every reactor that it happened (`...Changed`) and
///    return statusOk.
///
/// Reactors are told in the order they were added, on the live list, and null entries
/// are skipped: a reactor added while the list is walked is told in the same pass, one
/// removed before its turn is not told, and no reactor that stays listed is skipped. A
/// reactor that destroys the parameter stops the walk.
class ZR_PARAMETER_API ZrParameter {
public:
    /// The palette column whose value set getValueSet() is asked for. Only
    /// kNamedProperty has a meaning to the framework; the other columns are for the
    /// concrete types to interpret in the protected getValueSet().
    enum PropNameIndex : int {
        kNameColumn = 0,        ///< The name column.
        kExpressionColumn = 1,  ///< The expression column.
        kValueColumn = 2,       ///< The value column.
        kNamedProperty = 3,     ///< The property that PropNameInfo::name names.
        kTypeColumn = 4,        ///< The type column.
        kDescriptionColumn = 5, ///< The description column.
    };

    /// A value-set request: a column, and a property name for kNamedProperty.
    struct PropNameInfo {
        PropNameIndex index; ///< The column asked for.
        ZrString name;       ///< The property's name; read only for kNamedProperty.
    };

    /// A parameter of `owner`, stored without a check and never changed; empty name and
    /// expression, no properties, groups or reactors, not highlighted.
    explicit ZrParameter(ZrParameterCollection* owner);
    ZrParameter(const ZrParameter&) = delete;
    ZrParameter& operator=(const ZrParameter&) = delete;
    /// Deletes the properties; tells no reactor and leaves the collection alone. A
    /// change of this parameter whose reactors are being told when it goes ends
    /// there; a setter whose announcement destroyed it answers statusInvalidInput.
    virtual ~ZrParameter();

protected:
    /// Value set of a fixed column; none in this class.
    /// Sets `valueSet` to null and answers statusOk in this class. An override hands
    /// out a value set of its own; the framework never creates or deletes one, so the
    /// concrete type decides who owns it and for how long it stays valid.
    virtual Zrk::ErrorStatus getValueSet(PropNameIndex index, ZrParameterValueSet*& valueSet) const;

public:
    /// The database object the parameter stands for; null in this class.
    /// This class sets `id` to null and answers statusNullObjectId.
    virtual Zrk::ErrorStatus getObjectId(ZrDbObjectId& id) const;
    /// The database object that highlight() works on.
    /// Answer statusOk with a null `id` (or any other status) when there is nothing to
    /// highlight.
    virtual Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) = 0;
    /// The description text; for the palette and the plug-in, never called here.
    virtual Zrk::ErrorStatus getDescription(ZrString& description) const = 0;
    /// Stores a description; for the palette and the plug-in, never called here.
    virtual Zrk::ErrorStatus setDescription(const ZrString& description) = 0;
    /// The current value; convertPrecision() reads it.
    virtual Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) = 0;
    /// The type's display name; for the palette and the plug-in, never called here.
    virtual Zrk::ErrorStatus getTypeName(ZrString& typeName) const = 0;
    /// The value as text; for the palette and the plug-in, never called here.
    virtual Zrk::ErrorStatus getValueString(ZrString& text) const = 0;
    /// Whether the value is an angle; false in this class.
    virtual bool hasAngularUnits();
    /// Whether the expression may not be edited; false in this class. setExpression()
    /// does not consult it: refusing is validateExpression()'s business.
    virtual bool isExpressionReadOnly();
    /// Pushes (on) or pops the highlight of the object getHighlightObjectId names.
    /// `flag` is for concrete types to interpret.
    ///
    /// 1. getHighlightObjectId() failing or giving a null id: statusNoHighlightTarget,
    ///    nothing is opened.
    /// 2. The object is opened for read as an entity; a failed open answers the host's
    ///    status, an open that gives no entity statusNullArgument.
    /// 3. pushHighlight() or popHighlight() runs, and its status is the answer.
    /// 4. The entity is released, also when an exception leaves step 3: closed when it
    ///    lives in a database, deleted otherwise.
    ///
    /// Pushes and pops alternate strictly, so a second highlight(true) highlights nothing
    /// more and answers statusOk (the entity is still opened and released).
    virtual Zrk::ErrorStatus highlight(bool on, bool flag);
    /// Hides or shows the parameter; statusNotSupported in this class.
    virtual Zrk::ErrorStatus hide(bool hidden);
    /// True, with `convertible` true, when the value is a real or an integer.
    /// That is, when getValue() answers statusOk with a real, a 32-bit or a 64-bit
    /// integer; otherwise false, with `convertible` false.
    virtual bool convertPrecision(bool& convertible);
    /// The palette's context-menu entries; statusNotImplemented and `items` unchanged
    /// in this class.
    virtual Zrk::ErrorStatus getContextMenuStringItems(ZrArray<ZrString>& items) const;
    /// Runs a context-menu entry; statusNotImplemented in this class.
    virtual Zrk::ErrorStatus executeContextMenuStringItem(const ZrString& item);

protected:
    /// Veto hooks of the public group operations; both refuse in this class.
    /// Answer statusOk to let the public addToGroup() or removeFromGroup() apply the
    /// change; any other status refuses it, and `errorMessage` says why. This class
    /// answers statusNotApplicable. An override hides the public operation of the same
    /// name: add `using ZrParameter::addToGroup;` (and removeFromGroup) to keep it.
    virtual Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage);
    /// Veto hook of the public removeFromGroup(); as addToGroup(index, errorMessage).
    virtual Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage);
    /// Stores an accepted name (this class assigns it); setName() ignores the result.
    /// Override to keep the name elsewhere too, and still call this one.
    virtual Zrk::ErrorStatus setNameInternal(const ZrString& name);
    /// Stores an accepted expression (this class assigns it); setExpression() ignores
    /// the result. Override to keep the expression elsewhere too, and still call this one.
    virtual Zrk::ErrorStatus setExpressionInternal(const ZrString& expression);
    /// Replaces the group list (unless given the list itself) and announces it.
    /// For concrete types that settle memberships themselves: no veto and no
    /// groupsToBeChanged; every reactor hears groupsChanged(), even when `indexes` is the
    /// parameter's own list and nothing was copied. Always statusOk.
    virtual Zrk::ErrorStatus setGroupNameIndexesInternal(const ZrArray<short>& indexes);

public:
    /// Veto hook of setName(): statusOk accepts `newName`; any other status refuses it,
    /// with `errorMessage` (empty when called) saying why. Uniqueness and emptiness of
    /// names are this hook's to check: setName() checks nothing.
    virtual Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) = 0;
    /// Veto hook of setExpression(), as validateName() is of setName().
    virtual Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                                ZrString& errorMessage) = 0;
    /// The concrete type's own update, the first step of updateParameter(). Any status
    /// but statusOk stops updateParameter() before the properties are touched.
    virtual Zrk::ErrorStatus updateParameterInternal(bool notify) = 0;

    /// The name; empty until setName() stores one.
    const ZrString& getName() const { return mName; }
    /// The expression; empty until setExpression() stores one.
    const ZrString& getExpression() const { return mExpression; }
    /// The collection given to the constructor.
    ZrParameterCollection* getOwner() const { return mpOwner; }

    /// Renames the parameter through the change protocol.
    ///
    /// 1. `newName` equal to the name (exact comparison): statusOk, nothing else.
    /// 2. Every reactor hears nameToBeChanged(this, newName).
    /// 3. validateName(newName, message) is asked.
    /// 4. Refused: every reactor hears changeFailed(status, message, empty text); the
    ///    name is unchanged and the hook's status is the answer.
    /// 5. Accepted: setNameInternal(newName) stores it, every reactor hears
    ///    nameChanged(this, newName), and the answer is statusOk.
    Zrk::ErrorStatus setName(const ZrString& newName);
    /// Changes the expression; the five steps of setName() with expressionToBeChanged,
    /// validateExpression, setExpressionInternal and expressionChanged.
    Zrk::ErrorStatus setExpression(const ZrString& newExpression);
    /// Changes the value of the property named like `newProperty`.
    ///
    /// 1. No property of that name: statusNoSuchProperty, no reactor hears anything.
    /// 2. Equal values: statusOk, nothing else (only the values are compared, not the
    ///    read-only flag or the owner).
    /// 3. Every reactor hears propertyToBeChanged(this, current), `current` being the
    ///    parameter's own property, still holding the old value.
    /// 4. current->applyValue(newProperty, message, detail) checks and stores the value.
    /// 5. Refused: every reactor hears changeFailed(status, message, detail), and the
    ///    hook's status is the answer.
    /// 6. Accepted: every reactor hears propertyChanged(this, current), and the answer
    ///    is statusOk.
    ///
    /// The read-only flag is not consulted here; applyValue() honours it.
    Zrk::ErrorStatus setProperty(const ZrParameterProperty& newProperty);
    /// Adds the parameter to group `index`.
    ///
    /// 1. Already a member: statusOk, nothing else.
    /// 2. Every reactor hears groupsToBeChanged(this, list), the list still unchanged.
    /// 3. The protected addToGroup(index, message) hook is asked.
    /// 4. Accepted: `index` is appended, every reactor hears groupsChanged(this, list),
    ///    and the answer is statusOk.
    /// 5. Refused: every reactor hears changeFailed(status, message, empty text), and
    ///    the hook's status is the answer.
    ///
    /// Unless the concrete type overrides the hook, every new index is refused with
    /// statusNotApplicable.
    Zrk::ErrorStatus addToGroup(const short& index);
    /// Takes the parameter out of group `index`; the steps of addToGroup(), with the
    /// protected removeFromGroup() hook. Not a member: statusOk, nothing else. Accepted:
    /// the first occurrence is removed, the later indexes keep their order.
    Zrk::ErrorStatus removeFromGroup(const short& index);
    /// Replaces the contents of `indexes` with a copy of the group list; always statusOk.
    Zrk::ErrorStatus getGroupNameIndexes(ZrArray<short>& indexes) const;
    /// The group indexes in place, for readers that need no copy of their own.
    const ZrArray<short>& groupNameIndexes() const { return mGroupNameIndexes; }

    /// The properties in the order they were added; the parameter owns them.
    const ZrArray<ZrParameterProperty*>& getProperties() const { return mProperties; }
    /// @{
    /// The first property whose name compares equal to `name`, or null.
    ZrParameterProperty* getProperty(const wchar_t* name);
    const ZrParameterProperty* getProperty(const wchar_t* name) const;
    /// @}
    /// Takes ownership on success.
    /// Null: statusNullArgument. A property of the same name exists:
    /// statusDuplicateProperty, and `property` stays the caller's. Otherwise it is
    /// appended, its owner becomes this parameter, and the answer is statusOk. No
    /// reactor hears of it.
    Zrk::ErrorStatus addProperty(ZrParameterProperty* property);
    /// Deletes the property.
    /// No property of that name: statusNoSuchProperty. Otherwise it is removed from the
    /// list, its owner set to null, deleted, and the answer is statusOk. No reactor hears
    /// of it.
    Zrk::ErrorStatus removeProperty(const wchar_t* name);

    /// Attaches a reactor, which stays the caller's. Null: statusNullArgument. Already
    /// attached: statusOk, the list unchanged (a reactor is never told twice). Otherwise
    /// it is appended: statusOk.
    Zrk::ErrorStatus addReactor(ZrParameterReactor* reactor);
    /// Detaches a reactor without deleting it. Checked in this order: null,
    /// statusNullArgument; no reactor attached, statusEmptyList; `reactor` not attached,
    /// statusInvalidInput; otherwise it is removed: statusOk.
    Zrk::ErrorStatus removeReactor(ZrParameterReactor* reactor);
    /// The attached reactors in the order they were added.
    const ZrArray<ZrParameterReactor*>& reactors() const { return mReactors; }

    /// Tells every reactor parameterModified(this), and does nothing else.
    void notifyParameterModified();
    /// Refreshes the parameter from wherever its value comes from.
    ///
    /// 1. updateParameterInternal(notify) runs; any status but statusOk is the answer,
    ///    and nothing else happens.
    /// 2. Every non-null property, in list order, gets ZrParameterProperty::updateValue().
    /// 3. When `notify` is true, every reactor hears parameterModified(this), which makes
    ///    the palette redraw the parameter.
    /// 4. The answer is statusOk.
    Zrk::ErrorStatus updateParameter(bool notify);
    /// The value set of a palette column or of a named property.
    ///
    /// `valueSet` is set to null first. For kNamedProperty the property named
    /// `info.name` answers through ZrParameterProperty::getValueSet(), and a name that no
    /// property has gives statusOk with no value set; every other column goes to the
    /// protected getValueSet(). The framework never creates or deletes a value set: the
    /// parameter or property that hands one out owns it, and its type says for how long
    /// the pointer stays valid.
    Zrk::ErrorStatus getValueSet(const PropNameInfo& info, ZrParameterValueSet*& valueSet) const;

protected:
    /// Pushes the highlight of `entity`, the object `id`, with highlight style 2.
    /// Already highlighted: statusOk, nothing done. Otherwise the entity's answer; on
    /// statusOk the parameter counts as highlighted.
    Zrk::ErrorStatus pushHighlight(ZrDbObjectId& id, ZrDbEntity* entity);
    /// Pops the highlight of `entity`. Not highlighted: statusOk, nothing done. Otherwise
    /// the entity's answer; on statusOk the parameter no longer counts as highlighted.
    Zrk::ErrorStatus popHighlight(ZrDbObjectId& id, ZrDbEntity* entity);
    /// Whether a push has succeeded since the last successful pop.
    bool isPushHighlighted() { return mIsPushHighlighted; }
    /// Sets the highlight state without touching the drawing.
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
