// ZrParameterManager.h - the process-wide hub of the parameters framework.
//
// Collections are registered with the manager, which connects them and their
// parameters to the palette through its observers, keeps the active collection
// and the group collection, creates and adds parameters in the active
// collection, deletes and lists parameters across collections, and tells its
// reactors before and after every change. Created on first use by getInstance(),
// deleted by destroy() or the module's unload message.
//
// The collection observer is one process-wide object that outlives every
// manager, because parameters keep its parameter observer for good; a manager
// that goes takes it out of the collections it still lists, so a new manager
// starts from clean reactor lists, and has the palette drop their rows as at
// unregistration. An owner unregisters its collection before destroying it. A
// reactor may destroy the manager while it is told: the operation then ends
// there and answers statusInvalidInput if it had not yet been carried out.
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

class ZR_PARAMETER_API ZrParameterManager {
public:
    static ZrParameterManager* mpParamManager;

    static ZrParameterManager& getInstance();
    static void destroy();

    ~ZrParameterManager();
    bool init();

    Zrk::ErrorStatus registerCollection(ZrParameterCollection* collection, CImageList& imageList);
    Zrk::ErrorStatus unRegisterCollection(ZrParameterCollection* collection);
    Zrk::ErrorStatus setActiveCollection(ZrParameterCollection* collection);
    const ZrParameterCollection* getActiveCollection() const;
    const ZrArray<ZrParameterCollection*>& getCollections() const;

    Zrk::ErrorStatus registerParameterGroupCollection(ZrParameterGroupCollection* groupCollection);
    Zrk::ErrorStatus
    unregisterParameterGroupCollection(ZrParameterGroupCollection* groupCollection);
    ZrParameterGroupCollection* getActiveGroupCollection();
    short getCurrentGroupIndex() const;

    Zrk::ErrorStatus createParameter(ZrParameter*& parameter);
    Zrk::ErrorStatus addParameter(ZrParameter*& parameter);

    void deleteParameters(const ZrArray<ZrParameter*>& parameters);
    void getParameters(ZrArray<ZrParameter*>& parameters) const;

    bool ShowESW(bool show, bool activate);
    bool RestoreESW(bool restore);
    bool IsESWVisible();
    void refreshESW(bool force);
    void setESWUpdateLock(bool lock);
    Zrk::ErrorStatus setPredefinedExpressions(ZrArray<ZrString> expressions);
    void getPredefinedExpressions(ZrArray<ZrString>& expressions) const;
    IZrApParameterManagerESWHost* GetESWFrame();

    void setDocumentSwitch(bool switched);
    bool IsDocumentSwitched();

    Zrk::ErrorStatus addReactor(ZrParameterManagerReactor* reactor);
    Zrk::ErrorStatus removeReactor(ZrParameterManagerReactor* reactor);

private:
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
