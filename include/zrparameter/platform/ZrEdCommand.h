/// @file
/// ZrEdCommand.h - a command of the host's command table, and its lookup.
///
/// A command has a global (untranslated) name and a local (translated) one.
/// zredCmdLookup finds a command of the installed host (ZrHost::core()) by one
/// of its names.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

/// A record of the host's command table.
class ZR_PLATFORM_API ZrEdCommand {
public:
    /// A command with its two names; null gives an empty name.
    ZrEdCommand(const wchar_t* globalName, const wchar_t* localName)
        : mGlobalName(globalName), mLocalName(localName) {}

    /// The global (untranslated) name.
    const wchar_t* globalName() const { return mGlobalName.kwszPtr(); }
    /// The local (translated) name.
    const wchar_t* localName() const { return mLocalName.kwszPtr(); }

private:
    ZrString mGlobalName;
    ZrString mLocalName;
};

/// Looks `name` up among the global names (`global` non-zero) or the local ones.
/// Answers non-zero and sets `command` when found, 0 and null otherwise.
/// `sortOrder` is the host's to interpret.
ZR_PLATFORM_API int zredCmdLookup(const wchar_t* name, int global, const ZrEdCommand*& command,
                                  int sortOrder = 0);
