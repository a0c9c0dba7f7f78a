// ZrParameterManagerReactor.cpp - the empty defaults of the manager's observer interface.
#include <zrparameter/manager/ZrParameterManagerReactor.h>

// Gives each notification a body that does nothing, so an observer overrides only the events it
// needs. The ToBe form comes before a change and its partner after it, but the partner may not
// follow when the operation ends early.
void ZrParameterManagerReactor::collectionToBeRegistered(ZrParameterCollection*) {}
void ZrParameterManagerReactor::collectionRegistered(ZrParameterCollection*) {}
void ZrParameterManagerReactor::collectionToBeUnregistered(ZrParameterCollection*) {}
void ZrParameterManagerReactor::collectionUnregistered(ZrParameterCollection*) {}
void ZrParameterManagerReactor::activeCollectionToBeSwitched(ZrParameterCollection*) {}
void ZrParameterManagerReactor::activeCollectionSwitched(ZrParameterCollection*) {}
// The manager passes its argument on without a null test, so an override must expect null here.
void ZrParameterManagerReactor::groupCollectionToBeRegistered(ZrParameterGroupCollection*) {}
void ZrParameterManagerReactor::groupCollectionRegistered(ZrParameterGroupCollection*) {}
void ZrParameterManagerReactor::groupCollectionToBeUnregistered(ZrParameterGroupCollection*) {}
void ZrParameterManagerReactor::groupCollectionUnregistered(ZrParameterGroupCollection*) {}
void ZrParameterManagerReactor::registeredCollectionDestroyed(const ZrParameterCollection*) {}
ZrParameterManagerReactor::~ZrParameterManagerReactor() = default;
