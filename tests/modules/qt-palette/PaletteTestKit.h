// PaletteTestKit.h - collections and a palette session for the Qt palette tests.
//
// OwningCollection owns the test parameters it makes and deletes them in its
// deletion hook; its own palette columns and those of a ColumnEnabler are set
// by the test (both from the testing library). PaletteSession installs a Qt palette in the bridge
// before the manager is made, and takes the manager down before the palette goes; declare the
// collections before it, so that they outlive both.
#pragma once

#include "QtPalette.h"
#include <zrparameter/testing/ColumnEnabler.h>
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/TestParameter.h>

#include <zrparameter/ZrParameters.h>

namespace ZrQtTest {

// The shared owning collection, with the palette tests' two conveniences: the
// parameter at a place of the collection, and own columns that start empty.
class OwningCollection : public ZrTest::OwningCollection {
public:
    explicit OwningCollection(const wchar_t* name = L"A");

    ZrTest::TestParameter* at(int index) const;
};

using ZrTest::ColumnEnabler;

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
