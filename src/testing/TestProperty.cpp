// TestProperty.cpp - a concrete parameter property whose hooks answer as a test scripts them.
#include <zrparameter/testing/TestProperty.h>

#include <new>

#include <zrparameter/testing/Describe.h>

namespace ZrTest {

// A property that holds a real value but lets a test decide whether a new one is accepted, what a
// refresh yields and which value set is offered. Applying, updating and destruction are written to
// the shared log if there is one.
TestProperty::TestProperty(const wchar_t* name, bool readOnly, std::vector<std::string>* sharedLog)
    : ZrParameterProperty(name, readOnly), mpSharedLog(sharedLog) {}

TestProperty* TestProperty::make(const wchar_t* name, const ZrDbEvalVariant& value,
                                 std::vector<std::string>* sharedLog) {
    // The caller receives a plain owning pointer and must delete it or hand it to an owner.
    auto* property = new TestProperty(name, false, sharedLog);
    property->value() = value;
    return property;
}

TestProperty::~TestProperty() {
    // The flag belongs to the test and must outlive the property.
    if (destroyed)
        *destroyed = true;
    try {
        // The base class part still exists at this point, so its name and owner can be read; the
        // line tells whether the property had an owner when it died.
        record("~TestProperty(" + getName().toUtf8() + (getOwner() ? ", owned)" : ", unowned)"));
    } catch (const std::bad_alloc&) { // a destructor throws nothing; the line is lost
    }
}

Zrk::ErrorStatus TestProperty::applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                          ZrString& detail) {
    record("applyValue(" + getName().toUtf8() + ", " + describe(newProperty.value()) + ")");
    // A refusal passes out both texts and keeps the old value. On success the two texts are left
    // untouched.
    if (applyAnswer != Zrk::statusOk) {
        message = applyMessage;
        detail = applyDetail;
        return applyAnswer;
    }
    value() = newProperty.value();
    return Zrk::statusOk;
}

void TestProperty::updateValue() {
    record("updateValue(" + getName().toUtf8() + ")");
    // Without a scripted value a refresh is logged but changes nothing.
    if (refreshedValue)
        value() = *refreshedValue;
}

Zrk::ErrorStatus TestProperty::getValueSet(ZrParameterValueSet*& valueSet) const {
    if (!offeredValueSet)
        return ZrParameterProperty::getValueSet(valueSet);
    valueSet = *offeredValueSet;
    return Zrk::statusOk;
}

void TestProperty::record(const std::string& line) const {
    if (mpSharedLog)
        mpSharedLog->push_back(line);
}

} // namespace ZrTest
