/// @file
/// ZrParameterProtocolChecker.h - a reactor that checks a parameter type's change protocol.
///
/// Plug-in authors attach it to parameters of their own type while they test it.
/// It records a violation whenever the notifications break the protocol that
/// palette and observers rely on: a change announced without its "to be changed",
/// a second announcement before the first was settled, a refusal that reports
/// statusOk, or a change that did not really land (a setNameInternal override
/// that forgot to store the name, say). Attached to the manager as well, it also
/// records a collection destroyed while still registered. Nothing is thrown; read
/// violations().
#pragma once

#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/model/ZrParameterReactor.h>

#include <string>
#include <vector>

/// A reactor that records every break of the change protocol it hears.
///
/// Attach it with ZrParameter::addReactor() like any reactor (it stays yours), run the
/// operations of your parameter type, then read violations(). One checker follows one
/// change at a time, so attach it to the parameters of one test at a time. Attach it to
/// the manager too (ZrParameterManager::addReactor(), removeReactor() before it goes) to
/// catch a collection that its owner destroys without unregistering it.
class ZrParameterProtocolChecker : public ZrParameterReactor, public ZrParameterManagerReactor {
public:
    /// @{
    /// Opens or settles the pending change, recording a violation when the order is
    /// broken or the parameter does not hold what the notification reports.
    void nameToBeChanged(ZrParameter* parameter, const ZrString& newName) override;
    void nameChanged(ZrParameter* parameter, const ZrString& newName) override;
    void expressionToBeChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void expressionChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                      const ZrString& detail) override;
    void groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;
    /// @}
    /// Records the misuse of a collection destroyed while still registered.
    void registeredCollectionDestroyed(const ZrParameterCollection* collection) override;

    /// One readable line per violation, in the order found.
    const std::vector<std::string>& violations() const { return mViolations; }
    /// True when no violation was recorded.
    bool isClean() const { return mViolations.empty(); }
    /// True while an announced change is neither applied nor refused.
    bool hasPendingChange() const { return mPending.kind != Kind::None; }
    /// Forgets the violations and the pending change.
    void reset();

private:
    enum class Kind { None, Name, Expression, Property, Groups };
    struct Pending {
        Kind kind = Kind::None;
        ZrParameter* parameter = nullptr;
        const ZrParameterProperty* property = nullptr;
    };

    void announce(Kind kind, ZrParameter* parameter, const ZrParameterProperty* property = nullptr);
    // Settles the pending change; false (with a violation) when it was not `kind` on `parameter`.
    bool settle(Kind kind, ZrParameter* parameter, const char* notification);
    void violation(const std::string& text);

    Pending mPending;
    std::vector<std::string> mViolations;
};
