// RecordingTaskDialogCore.h - core services for tests that record task dialogs.
//
// The task-dialog source is "test-source". Loading is recorded as
// "loadTaskDialog(test-source,ZrParameter.ParameterFiltered,null,0)" (the
// substitutions shown as null or object, then their count) and showing as
// "showTaskDialog(test-source,ZrParameter.ParameterFiltered,window)" with the
// parent's label ("null" when none). Everything else is the built-in host's.
#pragma once

#include <zrparameter/host/ZrDefaultCoreServices.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ZrTest {

class RecordingTaskDialogCore : public ZrHost::DefaultCoreServices {
public:
    ZrString taskDialogSource() override { return ZrString(L"test-source"); }
    bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                        const wchar_t* const* substitutions, int count) override;
    int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) override;

    HWND labelledWindow = nullptr; // recorded as "window"
    bool loadAnswer = true;
    std::vector<std::string> calls;
};

// An opaque window handle for tests; never dereferenced.
inline HWND fakeWindow(std::uintptr_t value) {
    return reinterpret_cast<HWND>(value);
}

} // namespace ZrTest
