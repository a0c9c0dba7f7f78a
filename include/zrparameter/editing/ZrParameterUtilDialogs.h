/// @file
/// ZrParameterUtilDialogs.h - the task dialogs of the ZrParameterUtil functions.
///
/// showFilteredTaskDialog tells the user, in the fixed task dialog
/// "ZrParameter.ParameterFiltered" of the host's task-dialog source, that the
/// palette's filter hides parameters.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

namespace ZrParameterUtil {

/// Shows the dialog modal over `parent`; shows nothing while the parameter
/// manager's document-switch flag is set.
ZR_PARAMETER_API void showFilteredTaskDialog(HWND parent);

} // namespace ZrParameterUtil
