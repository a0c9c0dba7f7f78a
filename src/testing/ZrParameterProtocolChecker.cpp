// ZrParameterProtocolChecker.cpp - a reactor that checks a parameter type's change protocol.
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/model/ZrParameterProperty.h>

namespace {

// Checks that a parameter announces each change before reporting it done or failed, and collects a
// text for each breach. mPending holds the one change that is announced and still open: announce()
// sets it, while settle() and changeFailed() clear it. The "changed" handlers also compare what
// they are told with the parameter's actual state. Breaches never stop the run; they pile up until
// reset().
std::string quoted(const ZrString& text) {
    std::string result(1, '"');
    result += text.toUtf8();
    result += '"';
    return result;
}

} // namespace

void ZrParameterProtocolChecker::reset() {
    mPending = Pending();
    mViolations.clear();
}

void ZrParameterProtocolChecker::violation(const std::string& text) {
    mViolations.push_back(text);
}

void ZrParameterProtocolChecker::announce(Kind kind, ZrParameter* parameter,
                                          const ZrParameterProperty* property) {
    // The new announcement then replaces the old one, so one lost ending gives one message. If a
    // name and then an expression are announced, only the second announcement is reported and a
    // matching expressionChanged is accepted.
    if (hasPendingChange())
        violation("a change was announced while an earlier one was neither applied nor refused");
    mPending = Pending{kind, parameter, property};
}

bool ZrParameterProtocolChecker::settle(Kind kind, ZrParameter* parameter,
                                        const char* notification) {
    const Pending pending = mPending;
    // Cleared before the comparison, so a notification that does not match also ends the open
    // change. If a name is announced and expressionChanged arrives, a later nameChanged is
    // reported as well.
    mPending = Pending();
    if (pending.kind == kind && pending.parameter == parameter)
        return true;
    violation(std::string(notification) + " came without its announcement");
    return false;
}

void ZrParameterProtocolChecker::nameToBeChanged(ZrParameter* parameter, const ZrString&) {
    announce(Kind::Name, parameter);
}

void ZrParameterProtocolChecker::nameChanged(ZrParameter* parameter, const ZrString& newName) {
    // The name is compared only after a proper announcement, so a stray notification gives one
    // message and not two. The parameter must already hold the new name when this is sent.
    if (settle(Kind::Name, parameter, "nameChanged") && parameter->getName().compare(newName) != 0)
        violation("nameChanged(" + quoted(newName) + ") but the name is " +
                  quoted(parameter->getName()));
}

void ZrParameterProtocolChecker::expressionToBeChanged(ZrParameter* parameter, const ZrString&) {
    announce(Kind::Expression, parameter);
}

void ZrParameterProtocolChecker::expressionChanged(ZrParameter* parameter,
                                                   const ZrString& newExpression) {
    if (settle(Kind::Expression, parameter, "expressionChanged") &&
        parameter->getExpression().compare(newExpression) != 0)
        violation("expressionChanged(" + quoted(newExpression) + ") but the expression is " +
                  quoted(parameter->getExpression()));
}

void ZrParameterProtocolChecker::propertyToBeChanged(ZrParameter* parameter,
                                                     const ZrParameterProperty* property) {
    announce(Kind::Property, parameter, property);
}

void ZrParameterProtocolChecker::propertyChanged(ZrParameter* parameter,
                                                 const ZrParameterProperty* property) {
    // Read before settle(), which clears mPending. The objects are compared by address, so an
    // equal copy of the property is reported too.
    const ZrParameterProperty* announced = mPending.property;
    if (settle(Kind::Property, parameter, "propertyChanged") && property != announced)
        violation("propertyChanged names another property object than its announcement");
}

void ZrParameterProtocolChecker::changeFailed(Zrk::ErrorStatus status, const ZrString&,
                                              const ZrString&) {
    if (status == Zrk::statusOk)
        violation("changeFailed reported statusOk");
    // Independent of the check above: statusOk with no open change gives two messages.
    if (!hasPendingChange())
        violation("changeFailed came without an announced change");
    mPending = Pending();
}

void ZrParameterProtocolChecker::groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>&) {
    announce(Kind::Groups, parameter);
}

void ZrParameterProtocolChecker::groupsChanged(ZrParameter* parameter,
                                               const ZrArray<short>& groupNameIndexes) {
    // Replacing the whole list (setGroupNameIndexesInternal) is announced by this alone.
    if (mPending.kind != Kind::None)
        settle(Kind::Groups, parameter, "groupsChanged");
    // The lists are compared even when the announcement did not match. Order counts, so 1,2
    // against 2,1 is a breach; the length test comes first and keeps the loop within both lists.
    ZrArray<short> current;
    parameter->getGroupNameIndexes(current);
    bool same = current.length() == groupNameIndexes.length();
    for (int i = 0; same && i < current.length(); ++i)
        same = current[i] == groupNameIndexes[i];
    if (!same)
        violation("groupsChanged passed another list than the parameter's own");
}

void ZrParameterProtocolChecker::registeredCollectionDestroyed(const ZrParameterCollection*) {
    // Every such notification is a breach in itself, whatever change is open.
    violation("a collection was destroyed while still registered with the manager");
}
