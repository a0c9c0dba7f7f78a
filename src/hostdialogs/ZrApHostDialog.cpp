// ZrApHostDialog.cpp - a hosted dialog, shown through the host.
#include <zrparameter/hostdialogs/ZrApHostDialog.h>

#include <zrparameter/platform/ZrHost.h>

// Passes a request to show a dialog straight to the host core and returns its status; the stored
// host value is only kept and copied, never sent along.
IZrApHostDialog::~IZrApHostDialog() = default;

ZrApHostDialog::ZrApHostDialog() : mHostData(0) {}

ZrApHostDialog::ZrApHostDialog(std::uintptr_t hostData) : mHostData(hostData) {}

ZrApHostDialog::ZrApHostDialog(const ZrApHostDialog& other)
    : IZrApHostDialog(other), mHostData(other.mHostData) {}

ZrApHostDialog& ZrApHostDialog::operator=(const ZrApHostDialog& other) {
    mHostData = other.mHostData;
    return *this;
}

// `params` goes on unchecked, null included, and `mHostData` plays no part.
Zrk::ErrorStatus ZrApHostDialog::showDialog(ZrApHostDialogParams* params) {
    return ZrHost::core().showHostDialog(params);
}

ZrApHostDialog::~ZrApHostDialog() = default;
