/// @file
/// ZrParameterManagerReactor.h - the observer interface of the parameter manager.
///
/// Told before and after every change of registration or of the active
/// collection. Every operation has an empty default body.
#pragma once

#include <zrparameter/platform/ZrExport.h>

class ZrParameterCollection;
class ZrParameterGroupCollection;

/// The observer interface of the parameter manager (ZrParameterManager::addReactor()).
///
/// **Ownership.** The manager only points to its reactors and never deletes one;
/// remove a reactor with ZrParameterManager::removeReactor() before deleting it.
class ZR_PARAMETER_API ZrParameterManagerReactor {
public:
    /// ZrParameterManager::registerCollection() is about to register `collection`.
    virtual void collectionToBeRegistered(ZrParameterCollection* collection);
    /// ZrParameterManager::registerCollection() has registered `collection` and filled
    /// the palette with its parameters.
    virtual void collectionRegistered(ZrParameterCollection* collection);
    /// ZrParameterManager::unRegisterCollection() is about to unregister `collection`.
    virtual void collectionToBeUnregistered(ZrParameterCollection* collection);
    /// ZrParameterManager::unRegisterCollection() is done with `collection`, also when it
    /// was not registered.
    virtual void collectionUnregistered(ZrParameterCollection* collection);
    /// ZrParameterManager::setActiveCollection() is about to make `collection` active.
    virtual void activeCollectionToBeSwitched(ZrParameterCollection* collection);
    /// ZrParameterManager::setActiveCollection() has made `collection` active. Clearing
    /// the active collection by unregistering it is not announced.
    virtual void activeCollectionSwitched(ZrParameterCollection* collection);
    /// ZrParameterManager::registerParameterGroupCollection() is about to store
    /// `groupCollection` (possibly null).
    virtual void groupCollectionToBeRegistered(ZrParameterGroupCollection* groupCollection);
    /// ZrParameterManager::registerParameterGroupCollection() has stored it.
    virtual void groupCollectionRegistered(ZrParameterGroupCollection* groupCollection);
    /// ZrParameterManager::unregisterParameterGroupCollection() is about to clear the
    /// group collection; sent for a null argument too.
    virtual void groupCollectionToBeUnregistered(ZrParameterGroupCollection* groupCollection);
    /// ZrParameterManager::unregisterParameterGroupCollection() has cleared it; not sent
    /// for a null argument.
    virtual void groupCollectionUnregistered(ZrParameterGroupCollection* groupCollection);
    /// A collection was destroyed while registered, which is its owner's fault: unregister
    /// a collection before destroying it. The framework has taken it off its lists
    /// already and tells this from the collection's destructor, so `collection` is an
    /// address only, never to be used, and nothing the reactor throws gets out.
    virtual void registeredCollectionDestroyed(const ZrParameterCollection* collection);
    /// Remove the reactor from the manager before deleting it.
    virtual ~ZrParameterManagerReactor();
};
