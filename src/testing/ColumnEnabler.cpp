// ColumnEnabler.cpp - a property enabler that offers the palette columns a test gives it.
#include <zrparameter/testing/ColumnEnabler.h>

namespace ZrTest {

ColumnEnabler::ColumnEnabler(std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names)
        columns.append(ZrColumnHeaderProperty{name, name});
}

void ColumnEnabler::addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) {
    for (const ZrColumnHeaderProperty& column : columns)
        properties.append(column);
}

} // namespace ZrTest
