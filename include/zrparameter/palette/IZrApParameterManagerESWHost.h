/// @file
/// IZrApParameterManagerESWHost.h - the palette host interface.
///
/// The contract between the parameter model and the parameters palette (ESW):
/// the palette module implements it, and so does the palette bridge, which
/// forwards every operation to the host object the palette module installs.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

class ZrParameter;
class ZrParameterCollection;
class ZrParameterFilter;
class ZrParameterGroupCollection;
class ZrParameterManager;

/// The palette host interface: what the framework asks of the parameters palette.
///
/// The palette module implements it and installs its object in the bridge with
/// ZrApParameterManagerESW::setHost(). The framework always calls the bridge, which
/// forwards each operation unchanged to the installed host, reading the host afresh at
/// every call, and answers the default given below ("Without a host") while none is
/// installed. What the palette makes of a call (flags, texts, the integer of
/// addParameterDataInUI(), the image list) is the palette module's business.
///
/// **Ownership.** The palette module owns its host object; the bridge only points to it
/// and never deletes it, so call setHost(nullptr) before destroying it.
class ZR_PARAMETER_API IZrApParameterManagerESWHost {
public:
    /// Hands the palette the manager, once per manager, from ZrParameterManager's first
    /// initialisation. The bridge first loads the palette module when the host reports
    /// it not loaded, then forwards only if a host is installed by then: a palette
    /// module that calls setHost() while it loads receives this very call.
    virtual void initialize(ZrParameterManager* manager) = 0;
    /// ZrParameterManager::ShowESW() passes its flags and answers this. Without a host:
    /// false.
    virtual bool show(bool show, bool activate) = 0;
    /// ZrParameterManager::RestoreESW() passes its flag and answers this. Without a host:
    /// false.
    virtual bool restore(bool restore) = 0;
    /// Abandon the edit in progress: ZrParameterCollection::deleteParameters() calls it
    /// first, before anything is deleted.
    virtual void cancelCurrentEdit() = 0;
    /// Lock (true) or unlock the palette's updates:
    /// ZrParameterCollection::deleteParameters() brackets a deletion of more than one
    /// parameter with it, and ZrParameterManager::setESWUpdateLock() passes its flag.
    virtual void setESWLockUpdate(bool lock) = 0;
    /// The images of `collection`'s parameters: ZrParameterManager::registerCollection()
    /// passes the image list it was given, before any of the collection's parameters.
    virtual void SetImageListAndIndexPair(CImageList& imageList,
                                          ZrParameterCollection* collection) = 0;
    /// Redraw `parameter` after a change of name, expression, property or a
    /// ZrParameterReactor::parameterModified(); sent by the parameter observer, which
    /// ignores the answer. Without a host: statusNotImplemented.
    virtual Zrk::ErrorStatus updateParameterDataInUI(const ZrParameter* parameter) = 0;
    /// `mode` is 1 for a single new parameter, 0 during the bulk fill at registration.
    /// Sent for each parameter of a collection being registered (0, between
    /// setFilterLock(true) and setFilterLock(false)) and for a parameter added later while
    /// the palette is visible (1). Answers are ignored. Without a host:
    /// statusNotImplemented.
    virtual Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) = 0;
    /// Forget `parameters`: sent before a collection deletes them (only when
    /// isListControlDeleted() answers true), and with all its parameters when a
    /// collection is unregistered or the manager is destroyed while it is registered.
    virtual void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) = 0;
    /// Rebuild the group display from `groupCollection` (possibly null): sent when the
    /// group collection is registered and when it replaces its list
    /// (ZrParameterGroupCollection::setParameterGroupsInternal()).
    virtual void repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) = 0;
    /// Redraw `parameter`'s groups after ZrParameterReactor::groupsChanged(); the answer
    /// is ignored. Without a host: statusNotImplemented.
    virtual Zrk::ErrorStatus updateCurrentGroupDataInUI(const ZrParameter* parameter) = 0;
    /// Show a refused change: the status and both texts of
    /// ZrParameterReactor::changeFailed(), unchanged, right after markInvalidCell().
    virtual void showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                     const ZrString& detail) = 0;
    /// Mark the edited cell invalid; sent for every refused change, before
    /// showErrorTaskDialog().
    virtual void markInvalidCell() = 0;
    /// Whether the palette wants to hear of coming deletions: only true lets
    /// deleteParameterDataInUI() through before a deletion. Without a host: false.
    virtual bool isListControlDeleted() const = 0;
    /// Lock (true) or unlock the palette's filtering:
    /// ZrParameterManager::registerCollection() brackets its bulk addition with it.
    virtual void setFilterLock(bool lock) = 0;
    /// Redraw: ZrParameterManager::refreshESW() passes its flag.
    virtual void refresh(bool force) = 0;
    /// Whether the palette is shown; only true lets a later addition through to
    /// addParameterDataInUI(). Without a host: false.
    virtual bool IsVisible() const = 0;
    /// The expressions to offer for editing; ZrParameterManager::setPredefinedExpressions()
    /// answers this. Without a host: statusNotImplemented.
    virtual Zrk::ErrorStatus setPredefinedExpressions(const ZrArray<ZrString>& expressions) = 0;
    /// Fill `expressions` with the offered expressions. Without a host: left as it was.
    virtual void getPredefinedExpressions(ZrArray<ZrString>& expressions) const = 0;
    /// Sent by ZrParameterManager::setActiveCollection() after storing `collection`.
    virtual void activeCollectionChanged(ZrParameterCollection* collection) = 0;
    /// Clear the search pattern: ZrParameterManager::unregisterParameterGroupCollection()
    /// sends it before hideFilterTree(true).
    virtual void resetSearchPattern() = 0;
    /// Hide (true) or show the group filter tree: true when no group collection is
    /// registered, false when one is.
    virtual void hideFilterTree(bool hide) = 0;
    /// The palette's current filter, null, or one of the reserved values 1 and 2,
    /// which are never filter objects.
    /// The palette keeps owning the filter. Without a host: null.
    virtual ZrParameterFilter* getCurrentFilter() const = 0;
    /// The framework never deletes a host through this interface.
    virtual ~IZrApParameterManagerESWHost();
};

/// Event sinks that clients register with the bridge; the framework only stores them.
/// The bridge never calls a sink and never deletes one.
class ZR_PARAMETER_API IZrApParameterManagerESWHostEvents {
public:
    /// Take the sink out of the bridge (ZrApParameterManagerESW::removeEvent()) before
    /// deleting it.
    virtual ~IZrApParameterManagerESWHostEvents();
};
