// ZrParameterValueSet.cpp - value sets.
#include <zrparameter/model/ZrParameterValueSet.h>

#include <utility>

// Implements a value set backed by one array of variants, which is constructed, assigned and
// replaced as a whole through the array's own copy and move operations.
ZrParameterValueSet::~ZrParameterValueSet() = default;

ZrParameterValueSetList::ZrParameterValueSetList() = default;

ZrParameterValueSetList::ZrParameterValueSetList(const ZrArray<ZrDbEvalVariant>& values)
    : mValues(values) {}

ZrParameterValueSetList::ZrParameterValueSetList(const ZrParameterValueSetList& other)
    : ZrParameterValueSet(other), mValues(other.mValues) {}

// A named rvalue reference is an lvalue, so the base part is copied and only the array is moved;
// being noexcept, a throw from either would terminate the process.
ZrParameterValueSetList::ZrParameterValueSetList(ZrParameterValueSetList&& other) noexcept
    : ZrParameterValueSet(other), mValues(std::move(other.mValues)) {}

ZrParameterValueSetList& ZrParameterValueSetList::operator=(const ZrParameterValueSetList& other) {
    mValues = other.mValues; // the array ignores self-assignment
    return *this;
}

ZrParameterValueSetList&
ZrParameterValueSetList::operator=(ZrParameterValueSetList&& other) noexcept {
    mValues = std::move(other.mValues); // releases our values first; a self-move does nothing
    return *this;
}

ZrParameterValueSetList::~ZrParameterValueSetList() = default;

// Replaces the whole list rather than adding to it; passing this set's own array changes nothing.
void ZrParameterValueSetList::setValues(const ZrArray<ZrDbEvalVariant>& values) {
    mValues = values;
}
