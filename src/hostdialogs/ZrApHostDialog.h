// ZrApHostDialog.h - a hosted dialog, shown through the host.
//
// IZrApHostDialog is what a module calls to show a hosted dialog; ZrApHostDialog
// is the host's dialog, which hands the parameter record to the host. It holds
// one pointer-sized value that only the host interprets. Unlike the records, a
// dialog lives on the ordinary heap.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstdint>

class ZrApHostDialogParams;

class ZR_PARAMETER_API IZrApHostDialog {
public:
    virtual Zrk::ErrorStatus showDialog(ZrApHostDialogParams* params) = 0;
    virtual ~IZrApHostDialog();

protected:
    IZrApHostDialog() = default;
    IZrApHostDialog(const IZrApHostDialog&) = default;
    IZrApHostDialog& operator=(const IZrApHostDialog&) = default;
};

class ZR_PARAMETER_API ZrApHostDialog : public IZrApHostDialog {
public:
    ZrApHostDialog();
    explicit ZrApHostDialog(std::uintptr_t hostData);
    ZrApHostDialog(const ZrApHostDialog& other);
    ZrApHostDialog& operator=(const ZrApHostDialog& other);

    // The host's answer for showing the dialog `params` describes.
    Zrk::ErrorStatus showDialog(ZrApHostDialogParams* params) override;
    ~ZrApHostDialog() override;

    std::uintptr_t hostData() const { return mHostData; }

private:
    std::uintptr_t mHostData;
};
