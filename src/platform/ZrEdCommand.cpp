// ZrEdCommand.cpp - the host's command lookup.
#include "platform/ZrEdCommand.h"

#include "platform/ZrHost.h"

int zredCmdLookup(const wchar_t* name, int global, const ZrEdCommand*& command, int sortOrder) {
    return ZrHost::core().lookUpCommand(name, global, command, sortOrder);
}
