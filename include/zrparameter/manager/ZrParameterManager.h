/// @file
/// ZrParameterManager.h - the process-wide hub of the parameters framework.
///
/// Collections are registered with the manager, which connects them and their
/// parameters to the palette through its observers, keeps the active collection
/// and the group collection, creates and adds parameters in the active
/// collection, deletes and lists parameters across collections, and tells its
/// reactors before and after every change. Created on first use by getInstance(),
/// deleted by destroy() or the module's unload message.
///
/// The collection observer is one process-wide object that outlives every
/// manager, because parameters keep its parameter observer for good; a manager
/// that goes takes it out of the collections it still lists, so a new manager
/// starts from clean reactor lists, and has the palette drop their rows as at
/// unregistration. An owner unregisters its collection before destroying it. A
/// reactor may destroy the manager while it is told: the operation then ends
/// there and answers statusInvalidInput if it had not yet been carried out.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

class IZrApParameterManagerESWHost;
class ZrParameter;
class ZrParameterCollection;
class ZrParameterCollectionObserver;
class ZrParameterGroupCollection;
class ZrParameterManagerReactor;

/// The process-wide parameter manager: a singleton that plug-ins reach through
/// getInstance().
///
/// **Ownership.** The manager owns no collection, group collection, parameter or
/// reactor: it points to what the plug-ins own, and they unregister (and remove their
/// reactors) before destroying those objects. The palette bridge and the collection
/// observer are process-wide objects that outlive every manager.
///
/// **Reactors** (ZrParameterManagerReactor) are told on the live list, in the order they
/// were added: the notification before a change is an operation's first step (only the
/// creation of the collection observer comes earlier), the one after it its last. A
/// reactor cannot stop the operation, except by destroying the manager during the
/// first notification: the operation then answers statusInvalidInput and touches
/// nothing more.
///
/// Every palette call below is skipped while the manager has no palette bridge
/// (GetESWFrame() null), which happens only while getInstance() initialises it.
class ZR_PARAMETER_API ZrParameterManager {
public:
    /// The singleton; null before the first getInstance() and after destroy().
    static ZrParameterManager* mpParamManager;

    /// The manager, created on first use.
    ///
    /// A new manager is stored in mpParamManager first and then initialised (init()):
    /// the palette bridge's ZrApParameterManagerESW::initialize() loads the palette
    /// module "ZrParameter.zmx" when it is not loaded yet and hands the manager to the
    /// palette host, if one is installed by then; only afterwards does the manager keep
    /// the bridge (GetESWFrame()). A palette host that calls getInstance() during that
    /// initialisation gets the manager without a second initialisation.
    static ZrParameterManager& getInstance();
    /// Deletes the manager and sets mpParamManager to null; nothing when there is none.
    /// The next getInstance() builds a fresh manager with no registrations, reactors,
    /// active collection or document-switch flag. The module's unload message does the
    /// same.
    static void destroy();

    /// Use destroy(). Sends no notification; for each collection still registered (once
    /// per registration) it takes the collection observer off the collection and has the
    /// palette drop its parameters (deleteParameterDataInUI()), as unregistering would.
    /// Collections unregistered earlier are not touched. A notification of this manager
    /// under way ends there.
    ~ZrParameterManager();
    /// Initialises the palette connection as getInstance() does, when that has not
    /// happened yet; always true.
    bool init();

    /// Registers a collection and fills the palette with its parameters.
    ///
    /// 1. Null `collection`: statusNullArgument, nothing else.
    /// 2. Every reactor hears collectionToBeRegistered(collection).
    /// 3. The collection is appended to the registered list, with no duplicate check: a
    ///    collection registered twice is listed twice.
    /// 4. The manager's collection observer is added to the collection's reactors (again
    ///    at every registration, so a twice-registered collection announces each later
    ///    addition twice).
    /// 5. The palette gets ZrApParameterManagerESW::SetImageListAndIndexPair(imageList,
    ///    collection), then, between setFilterLock(true) and setFilterLock(false), each
    ///    parameter of the collection in order: the parameter observer is attached to it
    ///    (once, however often it is registered) and addParameterDataInUI(parameter, 0)
    ///    adds it to the palette. Palette answers are ignored.
    /// 6. Every reactor hears collectionRegistered(collection); the answer is statusOk.
    ///
    /// `imageList` is the collection's images for the palette: the palette pairs it with
    /// the collection, before any of its parameters arrives, to show them with the
    /// collection's icons. The framework passes it through without reading or keeping it;
    /// keep it alive while the collection is registered, as a palette may refer to it.
    Zrk::ErrorStatus registerCollection(ZrParameterCollection* collection, CImageList& imageList);
    /// Unregisters a collection and takes its parameters out of the palette.
    ///
    /// 1. Null `collection`: statusNullArgument, nothing else.
    /// 2. Every reactor hears collectionToBeUnregistered(collection).
    /// 3. The first entry of `collection` leaves the registered list. When it is not
    ///    listed, the answer will be statusInvalidInput, and the steps go on all the same.
    /// 4. One entry of the collection observer leaves the collection's reactors.
    /// 5. The palette gets ZrApParameterManagerESW::deleteParameterDataInUI() with the
    ///    collection's parameters.
    /// 6. An active collection that is this one is cleared, with no active-collection
    ///    notification.
    /// 7. Every reactor hears collectionUnregistered(collection); the answer is statusOk
    ///    (or statusInvalidInput, see step 3).
    ///
    /// The parameters keep the parameter observer, so their later changes still reach
    /// the palette.
    Zrk::ErrorStatus unRegisterCollection(ZrParameterCollection* collection);
    /// Makes `collection` the one into which new parameters go.
    ///
    /// Null: statusNullArgument, no notification (the active collection cannot be
    /// cleared this way). Otherwise every reactor hears activeCollectionToBeSwitched(),
    /// the collection becomes active (it need not be registered; the active one again
    /// goes through every step), the palette gets
    /// ZrApParameterManagerESW::activeCollectionChanged(), every reactor hears
    /// activeCollectionSwitched(), and the answer is statusOk.
    Zrk::ErrorStatus setActiveCollection(ZrParameterCollection* collection);
    /// The active collection, or null.
    const ZrParameterCollection* getActiveCollection() const;
    /// The registered collections in registration order, repeats included: the list
    /// itself.
    const ZrArray<ZrParameterCollection*>& getCollections() const;

    /// Makes `groupCollection` the group collection; always statusOk.
    ///
    /// Every reactor hears groupCollectionToBeRegistered(groupCollection); the group
    /// collection is stored, replacing an earlier one without an unregistration notice
    /// (null clears it); the palette gets repopulateGroupDataInUI(groupCollection) and
    /// then hideFilterTree(true for null, false otherwise); every reactor hears
    /// groupCollectionRegistered(groupCollection).
    Zrk::ErrorStatus registerParameterGroupCollection(ZrParameterGroupCollection* groupCollection);
    /// Clears the group collection.
    ///
    /// Every reactor hears groupCollectionToBeUnregistered(groupCollection), even for
    /// null, and the group collection is cleared whichever one is given (it is not
    /// compared with the registered one). Null then answers statusNullArgument, with no
    /// palette call and no groupCollectionUnregistered. Otherwise the palette gets
    /// resetSearchPattern() and hideFilterTree(true), every reactor hears
    /// groupCollectionUnregistered(groupCollection), and the answer is statusOk.
    Zrk::ErrorStatus
    unregisterParameterGroupCollection(ZrParameterGroupCollection* groupCollection);
    /// The registered group collection, or null.
    ZrParameterGroupCollection* getActiveGroupCollection();
    /// The group index of the palette's current filter when that is a
    /// ZrParameterGroupFilter; -1 for no filter, a filter of another kind, the reserved
    /// values 1 and 2 of the palette host, and while there is no palette bridge.
    short getCurrentGroupIndex() const;

    /// Creates a parameter in the active collection, without adding it.
    ///
    /// No active collection: statusNoActiveCollection. Otherwise the answer of the
    /// active collection's ZrParameterCollection::createParameterInternal(), which hands
    /// the new parameter back through `parameter`. The manager neither adds nor looks at
    /// it: call addParameter() next, then name it (see ZrParameter).
    Zrk::ErrorStatus createParameter(ZrParameter*& parameter);
    /// Adds `parameter` to the active collection.
    ///
    /// No active collection: statusNoActiveCollection. Otherwise the answer of the
    /// collection's ZrParameterCollection::addParameter() (statusNullItem for null), whose
    /// reactors, the manager's collection observer among them, hear parameterAdded().
    /// `parameter` is not changed.
    Zrk::ErrorStatus addParameter(ZrParameter*& parameter);

    /// Deletes parameters of any registered collections, each collection vetting its share.
    ///
    /// 1. An empty array: nothing happens. Otherwise the array is copied, so it may be a
    ///    list that the deletion changes.
    /// 2. A host error scope (ZrAssocErrorUtil) is opened over a status that starts as
    ///    statusOk, with no database.
    /// 3. For each registered collection, in registration order on the live list, walked
    ///    as reactors are (a collection registered meanwhile is visited too, one
    ///    unregistered meanwhile makes no other be skipped, and a manager destroyed
    ///    meanwhile ends the call):
    ///    1. its share is the entries of `parameters` that it lists, in the given order
    ///       with repeats kept;
    ///    2. ZrParameterCollection::checkParametersForDeletion(share) is asked, even for
    ///       an empty share, and its answer becomes the status;
    ///    3. on statusOk the collection's ZrParameterCollection::deleteParameters()
    ///       deletes what the check left in the share; otherwise that collection deletes
    ///       nothing, and the next collection is still asked.
    /// 4. The scope closes holding the last collection's answer.
    ///
    /// Parameters that no registered collection lists are ignored. The palette hears of
    /// the deletion through each collection.
    void deleteParameters(const ZrArray<ZrParameter*>& parameters);
    /// Empties `parameters`, then appends every registered collection's parameters, in
    /// registration order (a collection registered twice contributes twice).
    void getParameters(ZrArray<ZrParameter*>& parameters) const;

    /// Shows the palette: the palette's answer, false without a palette.
    bool ShowESW(bool show, bool activate);
    /// Restores the palette: the palette's answer, false without a palette.
    bool RestoreESW(bool restore);
    /// Whether the palette is visible; false without a palette.
    bool IsESWVisible();
    /// Has the palette redraw itself.
    void refreshESW(bool force);
    /// Locks (true) or unlocks the palette's updates, as collections do around a
    /// deletion of several parameters.
    void setESWUpdateLock(bool lock);
    /// Hands the palette the expressions it offers for editing. The palette's answer;
    /// statusNotImplemented while no palette host is installed, statusNullArgument while
    /// the manager has no bridge. The array is taken by value.
    Zrk::ErrorStatus setPredefinedExpressions(ZrArray<ZrString> expressions);
    /// The palette's predefined expressions; `expressions` is left as it was without a
    /// palette.
    void getPredefinedExpressions(ZrArray<ZrString>& expressions) const;
    /// The palette bridge, through which any palette operation can be called; null only
    /// while getInstance() initialises the manager.
    IZrApParameterManagerESWHost* GetESWFrame();

    /// Stores the document-switch flag, which the manager itself never reads.
    void setDocumentSwitch(bool switched);
    /// The document-switch flag; while it is set,
    /// ZrParameterUtil::showFilteredTaskDialog() shows nothing.
    bool IsDocumentSwitched();

    /// Attaches a reactor, which stays the caller's. Null: statusNullArgument; already
    /// attached: statusOk, the list unchanged; otherwise it is appended: statusOk.
    Zrk::ErrorStatus addReactor(ZrParameterManagerReactor* reactor);
    /// Detaches a reactor without deleting it. Checked in this order: null,
    /// statusNullArgument; no reactor attached, statusEmptyList; `reactor` not attached,
    /// statusInvalidInput; otherwise statusOk.
    Zrk::ErrorStatus removeReactor(ZrParameterManagerReactor* reactor);

private:
    // A collection destroyed while registered takes itself off the manager's lists.
    friend class ZrParameterCollection;

    ZrParameterManager();
    ZrParameterManager(const ZrParameterManager&) = delete;
    ZrParameterManager& operator=(const ZrParameterManager&) = delete;

    void fillPalette(ZrParameterCollection* collection, CImageList& imageList);

    IZrApParameterManagerESWHost* mpESWFrame;
    ZrArray<ZrParameterCollection*> mCollections;
    ZrArray<ZrParameterManagerReactor*> mReactors;
    ZrParameterCollection* mpActiveCollection;
    ZrParameterGroupCollection* mpActiveGroupCollection;
    ZrParameterCollectionObserver* mpCollectionObserver;
    bool mDocumentSwitched;
    bool mInitializing; // the bridge is initialising this manager
};
