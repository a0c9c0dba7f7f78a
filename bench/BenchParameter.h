// BenchParameter.h - the smallest concrete parameter, for benchmarks.
//
// Every hook accepts; the parameter may start in a list of groups.
#pragma once

#include <zrparameter/model/ZrParameter.h>

#include <initializer_list>

class BenchParameter : public ZrParameter {
public:
    explicit BenchParameter(std::initializer_list<short> groups = {}) : ZrParameter(nullptr) {
        ZrArray<short> indexes;
        for (short group : groups)
            indexes.append(group);
        setGroupNameIndexesInternal(indexes);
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
