// ZrParameterManagerReactor.h - the observer interface of the parameter manager.
//
// Told before and after every change of registration or of the active
// collection. Every operation has an empty default body.
#pragma once

#include <zrparameter/platform/ZrExport.h>

class ZrParameterCollection;
class ZrParameterGroupCollection;

class ZR_PARAMETER_API ZrParameterManagerReactor {
public:
    virtual void collectionToBeRegistered(ZrParameterCollection* collection);
    virtual void collectionRegistered(ZrParameterCollection* collection);
    virtual void collectionToBeUnregistered(ZrParameterCollection* collection);
    virtual void collectionUnregistered(ZrParameterCollection* collection);
    virtual void activeCollectionToBeSwitched(ZrParameterCollection* collection);
    virtual void activeCollectionSwitched(ZrParameterCollection* collection);
    virtual void groupCollectionToBeRegistered(ZrParameterGroupCollection* groupCollection);
    virtual void groupCollectionRegistered(ZrParameterGroupCollection* groupCollection);
    virtual void groupCollectionToBeUnregistered(ZrParameterGroupCollection* groupCollection);
    virtual void groupCollectionUnregistered(ZrParameterGroupCollection* groupCollection);
    virtual ~ZrParameterManagerReactor();
};
