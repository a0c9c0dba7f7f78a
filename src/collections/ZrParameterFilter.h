// ZrParameterFilter.h - parameter filters: which parameters the palette shows.
//
// ZrParameterFilter carries the invert flag every filter shares;
// ZrParameterGroupFilter selects the parameters of one group (or, inverted,
// those not in it).
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;

class ZR_PARAMETER_API ZrParameterFilter {
public:
    virtual ~ZrParameterFilter();
    // Fills `filtered` with the parameters of `parameters` that pass.
    virtual Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                              ZrArray<ZrParameter*>& filtered) = 0;

    void setInvertFilter(bool invert) { mInvertFilter = invert; }
    bool isInverted() const { return mInvertFilter; }

protected:
    ZrParameterFilter() = default;

    bool mInvertFilter = false;
};

class ZR_PARAMETER_API ZrParameterGroupFilter : public ZrParameterFilter {
public:
    ZrParameterGroupFilter(const ZrString& groupName, short groupIndex);
    ~ZrParameterGroupFilter() override;

    Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                      ZrArray<ZrParameter*>& filtered) override;

    short getGroupIndex() const { return mGroupIndex; }
    void getGroupName(ZrString& groupName) const { groupName = mGroupName; }
    // False, with no change, for an empty name; the group index never changes.
    bool renameGroupFilter(const ZrString& groupName);

private:
    short mGroupIndex;
    ZrString mGroupName;
};
