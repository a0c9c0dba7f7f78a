// PaletteTestKit.cpp - collections and a palette session for the Qt palette tests.
#include "PaletteTestKit.h"

#include <algorithm>

namespace ZrQtTest {

ZrTest::TestParameter* OwningCollection::add(const wchar_t* name, const wchar_t* expression) {
    mOwned.push_back(std::make_unique<ZrTest::TestParameter>(name, expression, nullptr, this));
    addParameter(mOwned.back().get());
    return mOwned.back().get();
}

ZrTest::TestParameter* OwningCollection::at(int index) const {
    return static_cast<ZrTest::TestParameter*>(getParameters()[index]);
}

Zrk::ErrorStatus OwningCollection::createParameterInternal(ZrParameter*& parameter) {
    mOwned.push_back(std::make_unique<ZrTest::TestParameter>(L"", L"", nullptr, this));
    parameter = mOwned.back().get();
    return Zrk::statusOk;
}

Zrk::ErrorStatus
OwningCollection::deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) {
    for (ZrParameter* parameter : parameters)
        std::erase_if(mOwned, [&](const auto& owned) { return owned.get() == parameter; });
    return Zrk::statusOk;
}

Zrk::ErrorStatus OwningCollection::getSupportedPropertiesInternal(
    ZrArray<ZrColumnHeaderProperty>& properties) const {
    for (const ZrColumnHeaderProperty& column : columns)
        properties.append(column);
    return Zrk::statusOk;
}

void ColumnEnabler::addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) {
    for (const ZrColumnHeaderProperty& column : columns)
        properties.append(column);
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
    manager().registerCollection(&collection, mImages);
    manager().setActiveCollection(&collection);
    manager().ShowESW(true, false);
}

} // namespace ZrQtTest
