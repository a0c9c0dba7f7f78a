// RecordingParameterReactor.h - a parameter reactor that logs every notification.
//
// Each notification is kept as one readable line with its arguments, in order of
// arrival, e.g. `nameToBeChanged(alpha, "beta")` or `changeFailed(3, "taken", "")`.
// A shared log, when given, receives the same lines prefixed with the reactor's
// label, so that a test can read the order across several reactors and hooks.
// `onEvent` runs after each line is recorded, so a test can act inside a
// notification (add or remove reactors, call back into the parameter).
#pragma once

#include <zrparameter/model/ZrParameterReactor.h>

#include <functional>
#include <string>
#include <vector>

namespace ZrTest {

class RecordingParameterReactor : public ZrParameterReactor {
public:
    explicit RecordingParameterReactor(std::string label = {},
                                       std::vector<std::string>* sharedLog = nullptr);

    void nameToBeChanged(ZrParameter* parameter, const ZrString& newName) override;
    void nameChanged(ZrParameter* parameter, const ZrString& newName) override;
    void expressionToBeChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void expressionChanged(ZrParameter* parameter, const ZrString& newExpression) override;
    void propertyToBeChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void propertyChanged(ZrParameter* parameter, const ZrParameterProperty* property) override;
    void parameterModified(ZrParameter* parameter) override;
    void changeFailed(Zrk::ErrorStatus status, const ZrString& message,
                      const ZrString& detail) override;
    void groupsToBeChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;
    void groupsChanged(ZrParameter* parameter, const ZrArray<short>& groupNameIndexes) override;

    const std::vector<std::string>& events() const { return mEvents; }
    void clear() { mEvents.clear(); }

    // Run after each notification is recorded; receives the line.
    std::function<void(const std::string&)> onEvent;

    // What the latest notification carried, for identity checks.
    ZrParameter* lastParameter = nullptr;
    const ZrParameterProperty* lastProperty = nullptr;
    const ZrArray<short>* lastGroups = nullptr;

private:
    void record(ZrParameter* parameter, const std::string& line);

    std::string mLabel;
    std::vector<std::string>* mpSharedLog;
    std::vector<std::string> mEvents;
};

} // namespace ZrTest
