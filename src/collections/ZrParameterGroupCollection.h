// ZrParameterGroupCollection.h - the abstract list of parameter group names.
//
// Keeps the ordered group names; a concrete group collection vetoes each
// addition, deletion and rename through its hooks, and may replace the whole
// list (which makes the palette rebuild its group display).
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZR_PARAMETER_API ZrParameterGroupCollection {
public:
    ZrParameterGroupCollection();
    ZrParameterGroupCollection(const ZrParameterGroupCollection& other);
    ZrParameterGroupCollection& operator=(const ZrParameterGroupCollection& other);
    virtual ~ZrParameterGroupCollection();

    // Which 16-bit group name index stands for `name`, in the numbering that
    // parameters and group filters use.
    virtual Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const = 0;
    virtual Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) = 0;
    virtual Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) = 0;
    virtual Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                          const ZrString& newName) = 0;

    Zrk::ErrorStatus getParameterGroups(ZrArray<ZrString>& groups) const;
    Zrk::ErrorStatus addParameterGroup(const ZrString& name);
    Zrk::ErrorStatus deleteParameterGroup(const ZrString& name);
    Zrk::ErrorStatus renameParameterGroup(const ZrString& oldName, const ZrString& newName);

protected:
    // Replaces the list unaltered, with no hook, and has the palette rebuild it.
    Zrk::ErrorStatus setParameterGroupsInternal(const ZrArray<ZrString>& groups);

private:
    ZrArray<ZrString> mParameterGroups;
};
