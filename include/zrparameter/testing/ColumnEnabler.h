// ColumnEnabler.h - a property enabler that offers the palette columns a test gives it.
//
// Added to a collection with addPropertyEnabler, it appends `columns` to the
// collection's own, in order. The constructor makes one column per name, titled
// with the name.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>

#include <initializer_list>

namespace ZrTest {

class ColumnEnabler : public ZrParameterPropertyEnabler {
public:
    explicit ColumnEnabler(std::initializer_list<const wchar_t*> names = {});

    void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) override;

    ZrArray<ZrColumnHeaderProperty> columns;
};

} // namespace ZrTest
