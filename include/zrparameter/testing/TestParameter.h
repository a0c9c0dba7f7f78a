// TestParameter.h - a concrete parameter whose hooks answer as a test scripts them.
//
// Every hook the base class calls (validateName, validateExpression, the group
// hooks, updateParameterInternal, getHighlightObjectId, getValue, the column
// value set) records one readable line and gives the answer set in its public
// fields. The group hooks fall back to the base class's own answer unless
// scripted. The lines go to calls() and, when given, to a shared log, where they
// interleave with the lines of recording reactors and test properties.
#pragma once

#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/testing/HookAnswer.h>

#include <optional>
#include <string>
#include <vector>

namespace ZrTest {

class TestParameter : public ZrParameter {
public:
    explicit TestParameter(ZrParameterCollection* owner = nullptr,
                           std::vector<std::string>* sharedLog = nullptr);
    // Starts with a name and an expression, stored without any protocol.
    TestParameter(const wchar_t* name, const wchar_t* expression,
                  std::vector<std::string>* sharedLog = nullptr,
                  ZrParameterCollection* owner = nullptr);

    // The public operations that share names with the hooks below.
    using ZrParameter::addToGroup;
    using ZrParameter::getValueSet;
    using ZrParameter::removeFromGroup;

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override;
    Zrk::ErrorStatus getDescription(ZrString& text) const override;
    Zrk::ErrorStatus setDescription(const ZrString& text) override;
    Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) override;
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override;
    Zrk::ErrorStatus getValueString(ZrString& text) const override;
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override;
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override;
    Zrk::ErrorStatus updateParameterInternal(bool notify) override;

    // The protected members, for tests.
    Zrk::ErrorStatus setGroupNameIndexes(const ZrArray<short>& indexes) {
        return setGroupNameIndexesInternal(indexes);
    }
    bool highlighted() { return isPushHighlighted(); }

    const std::vector<std::string>& calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }

    HookAnswer nameAnswer;
    HookAnswer expressionAnswer;
    std::optional<HookAnswer> addToGroupAnswer;      // unset: the base class's hook
    std::optional<HookAnswer> removeFromGroupAnswer; // unset: the base class's hook
    // Returned by setNameInternal and setExpressionInternal after they store.
    Zrk::ErrorStatus storeAnswer = Zrk::statusOk;
    Zrk::ErrorStatus updateAnswer = Zrk::statusOk;

    Zrk::ErrorStatus highlightIdAnswer = Zrk::statusOk;
    ZrDbObjectId highlightId;

    Zrk::ErrorStatus valueAnswer = Zrk::statusOk;
    ZrDbEvalVariant currentValue;

    // Handed out for every fixed column; unset: the base class's answer.
    std::optional<ZrParameterValueSet*> columnValueSet;

    ZrString description;
    // Answered by setDescription; anything but statusOk leaves the description as it was.
    Zrk::ErrorStatus descriptionAnswer = Zrk::statusOk;

protected:
    Zrk::ErrorStatus getValueSet(PropNameIndex index,
                                 ZrParameterValueSet*& valueSet) const override;
    Zrk::ErrorStatus addToGroup(const short& index, ZrString& errorMessage) override;
    Zrk::ErrorStatus removeFromGroup(const short& index, ZrString& errorMessage) override;
    Zrk::ErrorStatus setNameInternal(const ZrString& name) override;
    Zrk::ErrorStatus setExpressionInternal(const ZrString& expression) override;

private:
    void record(const std::string& line) const;

    std::vector<std::string>* mpSharedLog;
    mutable std::vector<std::string> mCalls;
};

} // namespace ZrTest
