// ZrParameterFilter.cpp - the filter base and the group filter.
#include <zrparameter/collections/ZrParameterFilter.h>

#include <zrparameter/model/ZrParameter.h>

ZrParameterFilter::~ZrParameterFilter() = default;

ZrParameterGroupFilter::ZrParameterGroupFilter(const ZrString& groupName, short groupIndex)
    : mGroupIndex(groupIndex), mGroupName(groupName) {}

ZrParameterGroupFilter::~ZrParameterGroupFilter() = default;

bool ZrParameterGroupFilter::renameGroupFilter(const ZrString& groupName) {
    if (groupName.length() == 0)
        return false;
    mGroupName = groupName;
    return true;
}

// The output is emptied before the input is counted, so one array given as both
// comes back empty.
Zrk::ErrorStatus ZrParameterGroupFilter::filterParameters(const ZrArray<ZrParameter*>& parameters,
                                                          ZrArray<ZrParameter*>& filtered) {
    const bool inverted = mInvertFilter;
    filtered.removeAll();
    const int count = parameters.length();
    for (int i = 0; i < count; ++i) {
        ZrParameter* parameter = parameters[i];
        if (!parameter)
            continue;
        // The parameter's own list, read in place: the same indexes that
        // getGroupNameIndexes copies out, without a copy per parameter.
        if (parameter->groupNameIndexes().contains(mGroupIndex) != inverted)
            filtered.append(parameter);
    }
    return Zrk::statusOk;
}
