/// @file
/// ZrParameterFilter.h - parameter filters: which parameters the palette shows.
///
/// ZrParameterFilter carries the invert flag every filter shares;
/// ZrParameterGroupFilter selects the parameters of one group (or, inverted,
/// those not in it).
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;

/// The abstract base of every filter.
///
/// **Ownership.** Filters belong to whoever creates them; the palette host owns the
/// filter that ZrApParameterManagerESW::getCurrentFilter() hands out, and the framework
/// never deletes one.
class ZR_PARAMETER_API ZrParameterFilter {
public:
    /// Nothing to release in this class.
    virtual ~ZrParameterFilter();
    /// Fills `filtered` with the parameters of `parameters` that pass.
    virtual Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                              ZrArray<ZrParameter*>& filtered) = 0;

    /// Sets the invert flag, which derived filters read in filterParameters().
    void setInvertFilter(bool invert) { mInvertFilter = invert; }
    /// The invert flag; false for a new filter.
    bool isInverted() const { return mInvertFilter; }

protected:
    /// A filter that is not inverted.
    ZrParameterFilter() = default;

    bool mInvertFilter = false; ///< The invert flag.
};

/// The filter of one parameter group: it selects the parameters whose group indexes
/// hold its index or, inverted, those whose indexes do not.
///
/// ZrParameterManager::getCurrentGroupIndex() answers the index of the palette's
/// current filter when it is a group filter.
class ZR_PARAMETER_API ZrParameterGroupFilter : public ZrParameterFilter {
public:
    /// A filter of group `groupIndex` (in the numbering of ZrParameter's group indexes),
    /// named `groupName` for its users; not inverted.
    ZrParameterGroupFilter(const ZrString& groupName, short groupIndex);
    /// Releases the name.
    ~ZrParameterGroupFilter() override;

    /// Empties `filtered`, then appends, in input order, each non-null parameter of
    /// `parameters` whose group indexes hold the filter's index (not inverted) or do not
    /// (inverted), so a parameter in no group passes every inverted group filter. A
    /// parameter listed twice that passes is listed twice. The input is counted after
    /// `filtered` was emptied, so one array passed as both comes back empty. Always
    /// statusOk; memberships are only read.
    Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                      ZrArray<ZrParameter*>& filtered) override;

    /// The group index given to the constructor; never changed.
    short getGroupIndex() const { return mGroupIndex; }
    /// Assigns the group's name to `groupName`; filterParameters() does not use it.
    void getGroupName(ZrString& groupName) const { groupName = mGroupName; }
    /// False, with no change, for an empty name; the group index never changes.
    /// Otherwise the filter takes the new name and answers true.
    bool renameGroupFilter(const ZrString& groupName);

private:
    short mGroupIndex;
    ZrString mGroupName;
};
