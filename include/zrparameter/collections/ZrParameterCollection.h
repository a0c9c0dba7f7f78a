/// @file
/// ZrParameterCollection.h - the abstract base of every set of parameters.
///
/// A collection keeps its parameters in order (not owned), its name, its reactors
/// and its property enablers. Concrete collections create and delete parameters
/// through the hooks; deleteParameters announces the deletion, runs the hook under
/// the palette's edit cancel and update lock, and drops the pointers.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;

/// One column that the palette's parameter list can show. The framework only
/// carries these records; collections and enablers fill them, the palette reads them.
struct ZR_PARAMETER_API ZrColumnHeaderProperty {
    ZrString mName;         ///< The property (or fixed column) the column shows.
    ZrString mTitle;        ///< The header text.
    int mWidth = 0;         ///< Preferred width in characters; 0 lets the palette choose.
    bool mReadOnly = false; ///< True for a column whose cells are not to be edited.
};

/// Observer of a collection's additions and coming deletions.
///
/// **Ownership.** A collection only points to its reactors; their creator deletes them
/// after ZrParameterCollection::removeReactor(). A collection's list is the one reactor
/// list that takes the same reactor twice, which then hears every event twice.
class ZR_PARAMETER_API ZrParameterCollectionReactor {
public:
    /// `parameter` was just appended to the collection.
    /// Sent by ZrParameterCollection::addParameter(), once per addition.
    virtual void parameterAdded(ZrParameter* parameter);
    /// `parameters` are about to be deleted; all are still alive and listed.
    /// Sent by ZrParameterCollection::deleteParameters() before the deletion hook, with
    /// a copy of the array it was given.
    virtual void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters);
    /// Take the reactor off its collections before deleting it.
    virtual ~ZrParameterCollectionReactor();
};

/// A plug-in that contributes palette columns for a collection's parameters.
///
/// **Ownership.** The collection only points to its enablers; their creator deletes
/// them after ZrParameterCollection::removePropertyEnabler().
class ZR_PARAMETER_API ZrParameterPropertyEnabler {
public:
    /// Appends the columns this enabler makes available; asked by
    /// ZrParameterCollection::getSupportedProperties() after the collection's own hook.
    virtual void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) = 0;
    /// Take the enabler off its collections before deleting it.
    virtual ~ZrParameterPropertyEnabler();
};

/// The abstract base of every set of parameters; plug-ins derive the concrete types.
///
/// **Ownership.** The module that creates a collection owns it. The collection lists
/// its parameters but never destroys one: deleting a parameter object is the concrete
/// collection's business, in deleteParametersInternal() or its own destructor. It does
/// not own its reactors or property enablers either. The manager only points to a
/// registered collection, so unregister it (ZrParameterManager::unRegisterCollection())
/// before destroying it. One destroyed while registered is taken off the manager's
/// list (and is no longer active) without the registration notifications; the palette
/// drops its rows, and the manager's reactors hear of the misuse
/// (ZrParameterManagerReactor::registeredCollectionDestroyed()).
///
/// Parameters are created through ZrParameterManager::createParameter(), which asks the
/// active collection's createParameterInternal(), and listed by addParameter(); see
/// ZrParameter for the whole sequence.
class ZR_PARAMETER_API ZrParameterCollection {
public:
    /// A collection named `name`, with no parameters, reactors or enablers.
    explicit ZrParameterCollection(const wchar_t* name);
    /// @{
    /// Copies the name and the three lists of pointers: the copy shares the parameters,
    /// reactors and enablers, and those reactors hear from both collections.
    ZrParameterCollection(const ZrParameterCollection& other);
    ZrParameterCollection& operator=(const ZrParameterCollection& other);
    /// @}
    /// Destroys no parameter, reactor or enabler and tells nobody; a notification
    /// of this collection under way when it goes ends there.
    /// Nor does it unregister the collection from the manager.
    virtual ~ZrParameterCollection();

    /// Makes a new parameter of this collection; adding it is a separate step.
    /// Hand the new object back through `parameter`, with this collection as its owner.
    /// ZrParameterManager::createParameter() answers this hook's status unchanged.
    virtual Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) = 0;
    /// Veto hook consulted by the manager before it deletes parameters of this
    /// collection; what it leaves in `parameters` is what will be deleted.
    /// Called by ZrParameterManager::deleteParameters() with this collection's share,
    /// even when the share is empty. Any status but statusOk stops the deletion in this
    /// collection only. This class answers statusOk; deleteParameters() never asks it.
    virtual Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters);
    /// The concrete deletion; the pointers are dropped afterwards whatever it answers.
    /// Called by deleteParameters() after the reactors have heard
    /// parametersToBeDeleted(), with a copy of its array, pointers that this collection
    /// does not list included. Only when a reactor ran a deletion of its own meanwhile
    /// are the parameters that are no longer listed left out, and the hook is not called
    /// when none is left. Delete the objects here if the collection owns them: nothing
    /// reads them afterwards.
    virtual Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) = 0;

protected:
    /// The palette columns of this collection's own. Append them and answer statusOk;
    /// this class appends nothing and answers statusNotImplemented.
    virtual Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const;

public:
    /// The parameters in the order they were added: the list itself, not a copy.
    const ZrArray<ZrParameter*>& getParameters() const { return mParameters; }
    /// The first listed parameter whose name is `name` (ZrString::compare() answers 0), or
    /// null. This class reads the list in order, so each call costs a pass over it; a
    /// collection that keeps its parameters' names in a hash, in step with additions,
    /// renames and deletions, answers from that instead. Hosts find the parameters a user
    /// names through it.
    virtual ZrParameter* findParameter(const ZrString& name) const;
    /// The name given to the constructor.
    const ZrString& collectionName() const { return mCollectionName; }

    /// Lists `parameter` at the end, even twice. Listing a parameter that another
    /// collection owns is misuse: the pointer dangles here once its owner deletes it.
    /// Null: statusNullItem, nothing else. Otherwise the pointer is appended, with no
    /// test for a duplicate or for the parameter's owner, every reactor hears
    /// parameterAdded(parameter), and the answer is statusOk.
    Zrk::ErrorStatus addParameter(ZrParameter* parameter);
    /// Deletes what `parameters` holds when the call begins, and drops every entry
    /// of those pointers from the list.
    ///
    /// 1. An empty array: nothing happens at all.
    /// 2. The array is copied, so it may be getParameters() itself or one that a reactor
    ///    changes.
    /// 3. The palette's current edit is cancelled; for more than one parameter its
    ///    updates are locked (ZrApParameterManagerESW::setESWLockUpdate()).
    /// 4. Every reactor hears parametersToBeDeleted() with the copy, while all are alive.
    /// 5. deleteParametersInternal() runs with the copy; its answer is not read. If a
    ///    reactor ran a deletion of its own meanwhile, the parameters that this
    ///    collection no longer lists are left out first, as they are gone already, and
    ///    the hook is skipped when none is left.
    /// 6. For more than one parameter the palette's updates are unlocked again.
    /// 7. Every entry of those pointers leaves the list, however often it is listed;
    ///    pointers that are not listed are ignored, and the other parameters keep their
    ///    order. Only pointer values are compared, so the hook may have destroyed the
    ///    objects.
    ///
    /// A reactor that destroys the collection in step 4 ends the deletion there: the hook
    /// does not run and only step 6 follows. The veto is the manager's
    /// (ZrParameterManager::deleteParameters()).
    void deleteParameters(const ZrArray<ZrParameter*>& parameters);

    /// Attaches a reactor, which stays the caller's. Null: statusNullArgument. Otherwise
    /// it is appended, even when it is listed already: statusOk.
    Zrk::ErrorStatus addReactor(ZrParameterCollectionReactor* reactor);
    /// Removes the first entry of `reactor`. Null: statusNullArgument; an empty list or
    /// a reactor that is not listed: statusInvalidInput; otherwise statusOk.
    Zrk::ErrorStatus removeReactor(ZrParameterCollectionReactor* reactor);
    /// The reactors in the order they were added, duplicates included.
    const ZrArray<ZrParameterCollectionReactor*>& reactors() const { return mReactors; }

    /// Attaches an enabler, which stays the caller's. Null: statusNullArgument; already
    /// attached: statusOk, the list unchanged; otherwise it is appended: statusOk.
    Zrk::ErrorStatus addPropertyEnabler(ZrParameterPropertyEnabler* enabler);
    /// Detaches an enabler. Null: statusNullArgument; an empty list or an enabler that is
    /// not attached: statusInvalidInput; otherwise statusOk.
    Zrk::ErrorStatus removePropertyEnabler(ZrParameterPropertyEnabler* enabler);
    /// The enablers in the order they were added.
    const ZrArray<ZrParameterPropertyEnabler*>& propertyEnablers() const {
        return mPropertyEnablers;
    }

    /// The palette columns for this collection's parameters.
    ///
    /// getSupportedPropertiesInternal() appends the collection's own; any status but
    /// statusOk is the answer at once and no enabler is asked. Then every enabler, in
    /// order, appends its columns, and the answer is statusOk. `properties` is not
    /// emptied first.
    Zrk::ErrorStatus getSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) const;

private:
    ZrArray<ZrParameter*> mParameters;
    ZrString mCollectionName;
    ZrArray<ZrParameterCollectionReactor*> mReactors;
    ZrArray<ZrParameterPropertyEnabler*> mPropertyEnablers;
};
