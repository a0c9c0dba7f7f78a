// SampleGroupCollection.h - the sample plug-in's group collection.
//
// Each group gets a 16-bit index when it is added and keeps it through renames.
// "All" is reserved for the unfiltered view, names with control characters are
// refused, and a group that still has
// parameters cannot be deleted; a refusal is shown in the palette's error dialog.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <map>
#include <string>

namespace Sample {

class UserGroupCollection : public ZrParameterGroupCollection {
public:
    Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const override;
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                  const ZrString& newName) override;

private:
    std::map<std::wstring, short> mIndexes;
    short mNextIndex = 1;
};

} // namespace Sample
