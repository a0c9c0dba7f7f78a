// NamedTestParameter.h - the smallest concrete parameter: a name and group memberships.
//
// Every veto hook agrees and every query answers statusOk with nothing in it;
// the collection, filter and palette tests need parameters only to hold, name
// and filter them.
#pragma once

#include "model/ZrParameter.h"

#include <initializer_list>

namespace ZrCollectionsTest {

class NamedTestParameter : public ZrParameter {
public:
    explicit NamedTestParameter(const wchar_t* name, ZrParameterCollection* owner = nullptr)
        : ZrParameter(owner) {
        setName(name);
    }

    void setGroups(std::initializer_list<short> indexes) {
        ZrArray<short> groups;
        for (short index : indexes)
            groups.append(index);
        setGroupNameIndexesInternal(groups);
    }

    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus getDescription(ZrString&) const override { return Zrk::statusOk; }
    Zrk::ErrorStatus setDescription(const ZrString&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus getValue(ZrDbEvalVariant&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus getTypeName(ZrString&) const override { return Zrk::statusOk; }
    Zrk::ErrorStatus getValueString(ZrString&) const override { return Zrk::statusOk; }
    Zrk::ErrorStatus validateName(const ZrString&, ZrString&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus validateExpression(const ZrString&, ZrString&) override {
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus updateParameterInternal(bool) override { return Zrk::statusOk; }
};

} // namespace ZrCollectionsTest
