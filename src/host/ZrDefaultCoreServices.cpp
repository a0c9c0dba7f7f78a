// ZrDefaultCoreServices.cpp - the built-in host's core services.
#include <zrparameter/host/ZrDefaultCoreServices.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace ZrHost {

namespace {

constexpr int kButtonOk = 1;

struct TaskDialog {
    const wchar_t* id;
    const wchar_t* notice;
};

// Both `loadTaskDialog` and `showTaskDialog` look dialogs up here, so a new entry is enough to
// make one known to both.
constexpr TaskDialog kTaskDialogs[] = {
    {L"ZrParameter.ParameterFiltered",
     L"Some parameters are not shown because a parameter filter is active."},
};

const TaskDialog* findTaskDialog(const ZrString& id) {
    for (const TaskDialog& dialog : kTaskDialogs)
        if (id.compare(dialog.id) == 0)
            return &dialog;
    return nullptr;
}

// Compares without regard to case. A null name matches nothing, not even another null.
bool sameName(const wchar_t* a, const wchar_t* b) {
    if (!a || !b)
        return false;
    for (; *a && *b; ++a, ++b)
        if (std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b)))
            return false;
    // At least one name has ended here, so equality means both have: "LUNIT" does not match
    // "LUNITS".
    return *a == *b;
}

} // namespace

// The numbers after each variable's name are its starting value, minimum and maximum. With these,
// `realToString` given -1 for unit and precision writes 1.5 as "1.5000": decimal units, four
// decimals.
DefaultCoreServices::DefaultCoreServices()
    : mCommands{ZrEdCommand(L"PARAMETERS", L"PARAMETERS")}, mVariables{{L"LUNITS", 2, 1, 5},
                                                                       {L"LUPREC", 4, 0, 8},
                                                                       {L"AUNITS", 0, 0, 4},
                                                                       {L"AUPREC", 0, 0, 8}} {}

DefaultCoreServices::~DefaultCoreServices() = default;

ZrApDocManager* DefaultCoreServices::documentManager() {
    return &mDocuments;
}

void DefaultCoreServices::modelessOperationStarted(const wchar_t*) {}

void DefaultCoreServices::modelessOperationEnded(const wchar_t*) {}

// `global` chooses which of a command's two names is compared. The pointer handed back refers to
// the element inside `mCommands`, so it must not be used after that command is removed. When
// nothing matches, `command` is null and the answer is 0.
int DefaultCoreServices::lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                                       int) {
    command = nullptr;
    for (const ZrEdCommand& candidate : mCommands) {
        if (sameName(name, global ? candidate.globalName() : candidate.localName())) {
            command = &candidate;
            return 1;
        }
    }
    return 0;
}

int DefaultCoreServices::getVariable(const wchar_t* name, short& value) {
    const SystemVariable* variable = findVariable(name);
    if (!variable)
        return hostCallFailed;
    value = variable->value;
    return hostCallOk;
}

// A value outside the variable's range is refused and the old one stays: LUNITS takes 1 to 5, so 6
// fails.
int DefaultCoreServices::setVariable(const wchar_t* name, short value) {
    SystemVariable* variable = findVariable(name);
    if (!variable || value < variable->minimum || value > variable->maximum)
        return hostCallFailed;
    variable->value = value;
    return hostCallOk;
}

ZrString DefaultCoreServices::taskDialogSource() {
    return ZrString(L"ZrParameter.TaskDialogs");
}

// Loads nothing; it only tells whether `showTaskDialog` would find the dialog under the same
// source and id.
bool DefaultCoreServices::loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                                         const wchar_t* const*, int) {
    return source == taskDialogSource() && findTaskDialog(dialogId);
}

// Prints the notice to standard output instead of opening a window, then answers as if OK had been
// pressed. An unknown source or id prints nothing and answers 0.
int DefaultCoreServices::showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND) {
    const TaskDialog* dialog = source == taskDialogSource() ? findTaskDialog(dialogId) : nullptr;
    if (!dialog)
        return 0;
    std::printf("%s: %s\n", dialogId.toUtf8().c_str(), ZrString(dialog->notice).toUtf8().c_str());
    // Flushed so that the notice appears at once even when the output is buffered.
    std::fflush(stdout);
    return kButtonOk;
}

Zrk::ErrorStatus DefaultCoreServices::showHostDialog(ZrApHostDialogParams*) {
    return Zrk::statusNotImplemented;
}

// Duplicates are not checked. Lookup and removal both take the first match, so a later command of
// the same name comes to light only once the earlier one is removed.
void DefaultCoreServices::addCommand(const ZrEdCommand& command) {
    mCommands.push_back(command);
}

bool DefaultCoreServices::removeCommand(const wchar_t* globalName) {
    const auto it = std::find_if(mCommands.begin(), mCommands.end(), [globalName](const auto& c) {
        return sameName(globalName, c.globalName());
    });
    if (it == mCommands.end())
        return false;
    mCommands.erase(it);
    return true;
}

// Answers the stored entry itself, not a copy, because `setVariable` writes through the pointer.
DefaultCoreServices::SystemVariable* DefaultCoreServices::findVariable(const wchar_t* name) {
    for (SystemVariable& variable : mVariables)
        if (sameName(name, variable.name))
            return &variable;
    return nullptr;
}

} // namespace ZrHost
