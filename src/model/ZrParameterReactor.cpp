// ZrParameterReactor.cpp - empty defaults of the parameter observer interface.
#include <zrparameter/model/ZrParameterReactor.h>

// Gives every parameter event a body that does nothing, so a call that ZrParameter makes on its
// reactors ends here unless the derived class overrides it.
void ZrParameterReactor::nameToBeChanged(ZrParameter*, const ZrString&) {}
void ZrParameterReactor::nameChanged(ZrParameter*, const ZrString&) {}
void ZrParameterReactor::expressionToBeChanged(ZrParameter*, const ZrString&) {}
void ZrParameterReactor::expressionChanged(ZrParameter*, const ZrString&) {}
void ZrParameterReactor::propertyToBeChanged(ZrParameter*, const ZrParameterProperty*) {}
void ZrParameterReactor::propertyChanged(ZrParameter*, const ZrParameterProperty*) {}
void ZrParameterReactor::parameterModified(ZrParameter*) {}
// Besides a veto's refusal, this hears statusException with empty texts when a setter's change
// throws before it is applied.
void ZrParameterReactor::changeFailed(Zrk::ErrorStatus, const ZrString&, const ZrString&) {}
void ZrParameterReactor::groupsToBeChanged(ZrParameter*, const ZrArray<short>&) {}
// Can arrive without a groupsToBeChanged before it: setGroupNameIndexesInternal announces only the
// finished replacement.
void ZrParameterReactor::groupsChanged(ZrParameter*, const ZrArray<short>&) {}
ZrParameterReactor::~ZrParameterReactor() = default;
