// IZrApParameterManagerESWHost.h - the palette host interface.
//
// The contract between the parameter model and the parameters palette (ESW):
// the palette module implements it, and so does the palette bridge, which
// forwards every operation to the host object the palette module installs.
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

class ZR_PARAMETER_API IZrApParameterManagerESWHost {
public:
    virtual void initialize(ZrParameterManager* manager) = 0;
    virtual bool show(bool show, bool activate) = 0;
    virtual bool restore(bool restore) = 0;
    virtual void cancelCurrentEdit() = 0;
    virtual void setESWLockUpdate(bool lock) = 0;
    virtual void SetImageListAndIndexPair(CImageList& imageList,
                                          ZrParameterCollection* collection) = 0;
    virtual Zrk::ErrorStatus updateParameterDataInUI(const ZrParameter* parameter) = 0;
    // `mode` is 1 for a single new parameter, 0 during the bulk fill at registration.
    virtual Zrk::ErrorStatus addParameterDataInUI(ZrParameter* parameter, int mode) = 0;
    virtual void deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) = 0;
    virtual void repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) = 0;
    virtual Zrk::ErrorStatus updateCurrentGroupDataInUI(const ZrParameter* parameter) = 0;
    virtual void showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                     const ZrString& detail) = 0;
    virtual void markInvalidCell() = 0;
    virtual bool isListControlDeleted() const = 0;
    virtual void setFilterLock(bool lock) = 0;
    virtual void refresh(bool force) = 0;
    virtual bool IsVisible() const = 0;
    virtual Zrk::ErrorStatus setPredefinedExpressions(const ZrArray<ZrString>& expressions) = 0;
    virtual void getPredefinedExpressions(ZrArray<ZrString>& expressions) const = 0;
    virtual void activeCollectionChanged(ZrParameterCollection* collection) = 0;
    virtual void resetSearchPattern() = 0;
    virtual void hideFilterTree(bool hide) = 0;
    // The palette's current filter, null, or one of the reserved values 1 and 2,
    // which are never filter objects.
    virtual ZrParameterFilter* getCurrentFilter() const = 0;
    virtual ~IZrApParameterManagerESWHost();
};

// Event sinks that clients register with the bridge; the framework only stores them.
class ZR_PARAMETER_API IZrApParameterManagerESWHostEvents {
public:
    virtual ~IZrApParameterManagerESWHostEvents();
};
