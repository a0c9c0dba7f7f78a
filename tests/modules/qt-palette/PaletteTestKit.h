// PaletteTestKit.h - collections and a palette session for the Qt palette tests.
//
// OwningCollection owns the test parameters it makes and deletes them in its
// deletion hook; its own palette columns and those of a ColumnEnabler are set
// by the test. PaletteSession installs a Qt palette in the bridge before the
// manager is made, and takes the manager down before the palette goes; declare
// the collections before it, so that they outlive both.
#pragma once

#include "QtPalette.h"
#include <zrparameter/testing/TestParameter.h>

#include <zrparameter/ZrParameters.h>

#include <memory>
#include <vector>

namespace ZrQtTest {

class OwningCollection : public ZrParameterCollection {
public:
    explicit OwningCollection(const wchar_t* name = L"A") : ZrParameterCollection(name) {}

    // A parameter of this collection, added through addParameter.
    ZrTest::TestParameter* add(const wchar_t* name, const wchar_t* expression = L"");
    ZrTest::TestParameter* at(int index) const;

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    ZrArray<ZrColumnHeaderProperty> columns;

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override;

private:
    std::vector<std::unique_ptr<ZrTest::TestParameter>> mOwned;
};

class ColumnEnabler : public ZrParameterPropertyEnabler {
public:
    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override;

    ZrArray<ZrColumnHeaderProperty> columns;
};

class PaletteSession {
public:
    PaletteSession();
    ~PaletteSession();
    PaletteSession(const PaletteSession&) = delete;
    PaletteSession& operator=(const PaletteSession&) = delete;

    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }
    // Registers `collection`, makes it active and shows the palette.
    void showCollection(ZrParameterCollection& collection);

    QtPalette palette;

private:
    CImageList mImages;
};

} // namespace ZrQtTest
