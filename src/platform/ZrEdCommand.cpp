// ZrEdCommand.cpp - the host's command lookup.
#include <zrparameter/platform/ZrEdCommand.h>

#include <zrparameter/platform/ZrHost.h>

// Forwards a command lookup, arguments and answer unchanged, to the core services installed at
// that moment.
int zredCmdLookup(const wchar_t* name, int global, const ZrEdCommand*& command, int sortOrder) {
    return ZrHost::core().lookUpCommand(name, global, command, sortOrder);
}
