// TestProperty.h - a concrete parameter property whose hooks answer as a test scripts them.
//
// applyValue stores the new value unless a refusal is scripted (with optional
// message and detail); updateValue takes a scripted refreshed value when one is
// set. Both record a readable line into an optional shared log. The destructor
// records whether an owner was still set and flips a flag the test may hand in,
// so a test can see exactly when and how the owning parameter deletes it.
#pragma once

#include <zrparameter/model/ZrParameterProperty.h>

#include <optional>
#include <string>
#include <vector>

namespace ZrTest {

class TestProperty : public ZrParameterProperty {
public:
    explicit TestProperty(const wchar_t* name = nullptr, bool readOnly = false,
                          std::vector<std::string>* sharedLog = nullptr);
    // A new property holding `value`.
    static TestProperty* make(const wchar_t* name, const ZrDbEvalVariant& value,
                              std::vector<std::string>* sharedLog = nullptr);
    TestProperty(const TestProperty&) = default;
    ~TestProperty() override;

    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString& detail) override;
    void updateValue() override;
    Zrk::ErrorStatus getValueSet(ZrParameterValueSet*& valueSet) const override;

    Zrk::ErrorStatus applyAnswer = Zrk::statusOk;
    ZrString applyMessage;
    ZrString applyDetail;
    std::optional<ZrDbEvalVariant> refreshedValue;       // taken by updateValue
    std::optional<ZrParameterValueSet*> offeredValueSet; // unset: the base class's answer
    bool* destroyed = nullptr;                           // set to true by the destructor

private:
    void record(const std::string& line) const;

    std::vector<std::string>* mpSharedLog;
};

} // namespace ZrTest
