/// @file
/// ZrParameterGroupCollection.h - the abstract list of parameter group names.
///
/// Keeps the ordered group names; a concrete group collection vetoes each
/// addition, deletion and rename through its hooks, and may replace the whole
/// list (which makes the palette rebuild its group display).
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

/// The abstract list of parameter group names; plug-ins derive the concrete type.
///
/// **Ownership.** The module that creates the group collection owns it. The manager only
/// points to the registered one (ZrParameterManager::registerParameterGroupCollection()),
/// so unregister it before destroying it.
///
/// Groups are known by name only; two names are the same group when
/// ZrString::compare() answers 0 (no case folding). Parameters record memberships as
/// 16-bit indexes (ZrParameter::addToGroup()), and nothing here converts between an
/// index and a name or touches a parameter's indexes: a deletion moves the names behind
/// the deleted one up a place, and a rename moves the group to the end. Keeping the
/// indexes in step is the concrete group collection's business.
///
/// A group collection has no reactors, and addParameterGroup(), deleteParameterGroup()
/// and renameParameterGroup() do not tell the palette; only setParameterGroupsInternal()
/// makes the palette rebuild its group display.
///
/// Each veto hook answers statusOk to let the change go ahead; any other status refuses
/// it, is answered to the caller unchanged, and leaves the list as it was.
class ZR_PARAMETER_API ZrParameterGroupCollection {
public:
    /// An empty list.
    ZrParameterGroupCollection();
    /// @{
    /// Copies the list of names.
    ZrParameterGroupCollection(const ZrParameterGroupCollection& other);
    ZrParameterGroupCollection& operator=(const ZrParameterGroupCollection& other);
    /// @}
    /// Destroys the names.
    virtual ~ZrParameterGroupCollection();

    /// Which 16-bit group name index stands for `name`, in the numbering that
    /// parameters and group filters use.
    /// The framework never calls it: it serves the plug-in and the palette module.
    virtual Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const = 0;
    /// Veto hook of addParameterGroup(), asked once `name` is known to be new.
    virtual Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) = 0;
    /// Veto hook of deleteParameterGroup(), asked once `name` is known to be listed.
    virtual Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) = 0;
    /// Veto hook of renameParameterGroup(), asked once the names have passed its tests;
    /// `oldName` need not be listed.
    virtual Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                          const ZrString& newName) = 0;

    /// Replaces the contents of `groups` with a copy of the names, in list order; always
    /// statusOk.
    Zrk::ErrorStatus getParameterGroups(ZrArray<ZrString>& groups) const;
    /// Adds a group at the end of the list.
    ///
    /// An empty name: statusInvalidInput. A group that exists: statusOk, no change, and
    /// the hook is not asked. Otherwise addParameterGroupInternal() decides; on statusOk
    /// the name is appended.
    Zrk::ErrorStatus addParameterGroup(const ZrString& name);
    /// Deletes a group.
    ///
    /// An empty name: statusInvalidInput. A group that does not exist: statusOk, no
    /// change, and the hook is not asked. Otherwise deleteParameterGroupInternal()
    /// decides; on statusOk the name is removed and the names behind it move up a place.
    Zrk::ErrorStatus deleteParameterGroup(const ZrString& name);
    /// Renames a group, which moves it to the end of the list.
    ///
    /// 1. An empty `oldName` or `newName`, or two equal names (renaming to the same
    ///    name, listed or not): statusInvalidInput.
    /// 2. `newName` exists: statusOk, no change (the group keeps its old name), and the
    ///    hook is not asked.
    /// 3. renameParameterGroupInternal() decides; a refusal leaves the list as it was.
    /// 4. `oldName` is removed if it is listed, and `newName` is appended: statusOk.
    ///
    /// Renaming a group that does not exist therefore adds `newName`, once the hook
    /// agrees. With groups A, B, C, renaming A to D gives B, C, D.
    Zrk::ErrorStatus renameParameterGroup(const ZrString& oldName, const ZrString& newName);

protected:
    /// Replaces the list unaltered, with no hook, and has the palette rebuild it.
    /// For the concrete group collection itself: empty and repeated names are kept as
    /// given. The palette hears ZrApParameterManagerESW::repopulateGroupDataInUI(this).
    /// Always statusOk, also without a palette.
    Zrk::ErrorStatus setParameterGroupsInternal(const ZrArray<ZrString>& groups);

private:
    ZrArray<ZrString> mParameterGroups;
};
