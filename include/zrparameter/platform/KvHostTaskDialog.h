/// @file
/// KvHostTaskDialog.h - a task dialog of the host's hostable-UI library.
///
/// A dialog is loaded by id from a task-dialog source and then shown modally
/// over a parent window. Loading and showing go through the installed host
/// (ZrHost::core()); a dialog that did not load is not shown.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

/// A task dialog of the hostable-UI library: load it, then show it.
class ZR_PLATFORM_API KvHostTaskDialog {
public:
    /// A dialog with nothing loaded.
    KvHostTaskDialog() = default;
    /// Releases the dialog.
    virtual ~KvHostTaskDialog();
    KvHostTaskDialog(const KvHostTaskDialog&) = delete;
    KvHostTaskDialog& operator=(const KvHostTaskDialog&) = delete;

    /// The host's task-dialog source.
    static ZrString getTaskDialogSource();

    /// Loads dialog `dialogId` of `source`, with `count` key-value substitutions
    /// (texts in pairs); false when the host has no such dialog.
    bool loadFromFile(const ZrString& source, const ZrString& dialogId,
                      const wchar_t* const* substitutions, int count);
    /// Shows the loaded dialog and answers the button chosen; 0 when nothing
    /// is loaded.
    int showDialog(HWND parent);

private:
    ZrString mSource;
    ZrString mDialogId;
    bool mLoaded = false;
};
