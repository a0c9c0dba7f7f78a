/// @file
/// ZrApHostDialog.h - a hosted dialog, shown through the host.
///
/// IZrApHostDialog is what a module calls to show a hosted dialog; ZrApHostDialog
/// is the host's dialog, which hands the parameter record to the host. It holds
/// one pointer-sized value that only the host interprets. Unlike the records, a
/// dialog lives on the ordinary heap.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstdint>

class ZrApHostDialogParams;

/// What a module calls to show a hosted dialog.
class ZR_PARAMETER_API IZrApHostDialog {
public:
    /// Shows the dialog that `params` describes and answers the outcome.
    virtual Zrk::ErrorStatus showDialog(ZrApHostDialogParams* params) = 0;
    /// Deleting through the interface is allowed.
    virtual ~IZrApHostDialog();

protected:
    /// @{
    /// For derived dialogs only.
    IZrApHostDialog() = default;
    IZrApHostDialog(const IZrApHostDialog&) = default;
    IZrApHostDialog& operator=(const IZrApHostDialog&) = default;
    /// @}
};

/// The host's hosted dialog; showDialog() hands the record to the installed host
/// (ZrHost::CoreServices::showHostDialog()).
class ZR_PARAMETER_API ZrApHostDialog : public IZrApHostDialog {
public:
    /// A dialog whose host value is 0.
    ZrApHostDialog();
    /// A dialog that carries `hostData`, the host's own value.
    explicit ZrApHostDialog(std::uintptr_t hostData);
    /// @{
    /// Copies the host value.
    ZrApHostDialog(const ZrApHostDialog& other);
    ZrApHostDialog& operator=(const ZrApHostDialog& other);
    /// @}

    /// The host's answer for showing the dialog `params` describes.
    /// The built-in host shows none and answers statusNotImplemented.
    Zrk::ErrorStatus showDialog(ZrApHostDialogParams* params) override;
    /// Releases nothing but the dialog.
    ~ZrApHostDialog() override;

    /// The host value, which only the host interprets.
    std::uintptr_t hostData() const { return mHostData; }

private:
    std::uintptr_t mHostData;
};
