// PaletteTestKit.cpp - collections and a palette session for the Qt palette tests.
#include "PaletteTestKit.h"

namespace ZrQtTest {

OwningCollection::OwningCollection(const wchar_t* name) : ZrTest::OwningCollection(name) {
    columns.emplace();
}

ZrTest::TestParameter* OwningCollection::at(int index) const {
    // The cast is unchecked, so index must lie within the parameter list and the parameter there
    // must really be a TestParameter.
    return static_cast<ZrTest::TestParameter*>(getParameters()[index]);
}

PaletteSession::PaletteSession() : mImages(1) {
    ZrApParameterManagerESW::instance()->setHost(&palette);
    ZrParameterManager::getInstance();
}

PaletteSession::~PaletteSession() {
    ZrParameterManager::destroy();
    ZrApParameterManagerESW::instance()->setHost(nullptr);
}

void PaletteSession::showCollection(ZrParameterCollection& collection) {
    // Registration comes first, so that the manager knows the collection by the time it is asked
    // to make it active and show the palette.
    manager().registerCollection(&collection, mImages);
    manager().setActiveCollection(&collection);
    manager().ShowESW(true, false);
}

} // namespace ZrQtTest
