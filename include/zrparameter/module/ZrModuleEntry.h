/// @file
/// ZrModuleEntry.h - the two functions through which the host drives the framework module.
///
/// Only a host includes this header: a plug-in or palette module defines its own
/// zrrxEntryPoint (see ZrModuleExport.h), so ZrParameters.h leaves it out.
///
/// zrrxEntryPoint receives the host's load and unload messages: load registers
/// the module with the host's module linker and opens the resource module
/// "ZrParameterRes.dll" (its handle is kept in ZrModuleState); unload deletes the
/// parameter manager. Every message answers 0.
///
/// zrrxGetApiVersion reports the interface version and takes part in a handshake
/// with the host's module loader. The module keeps one 32-bit handshake word,
/// zero when the library is loaded:
///   - a call that finds the word zero sets it to mix(kApiHandshakeKey ^ version,
///     value) and answers the version 0x150000;
///   - a call that finds the word non-zero sets it to mix(word, value) and
///     answers the new word;
///   - a call whose value is 0 answers as above and then leaves the word zero,
///     so the next call starts afresh.
/// mix(a, b) = (rotl32(a, 5) ^ (b * 0x9E3779B1)) | 1, in unsigned 32-bit
/// arithmetic; the low bit keeps a set word from ever reading as zero. The
/// loader knows the key and the rule, so it can check every answer.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrModuleMessages.h>

extern "C" {

/// `message` is a ZrRx::AppMsgCode; `applicationHandle` is the host's handle of
/// this module, passed on to the module linker. Answers ZrRx::kRetOK, or
/// ZrRx::kRetError when an exception (of a host service, a palette or a plug-in's
/// collection, or std::bad_alloc) ended the message: nothing is thrown through it.
///
/// ZrRx::kInitAppMsg: the module linker of the system registry (when the object under
/// "DynamicLinker" is one) hears ZrRxDynamicLinker::unlockApplication() and then
/// ZrRxDynamicLinker::registerAppMDIAware(), and the resource module is opened with
/// LoadLibraryExW() for its resources only; a missing one leaves the handle null. Nothing
/// else is created. ZrRx::kUnloadAppMsg: ZrParameterManager::destroy(); the resource
/// module and the palette bridge stay. Any other message does nothing.
ZR_PARAMETER_API int zrrxEntryPoint(int message, void* applicationHandle);

/// Answers ZrRx::kApiVersion to a loader's first call and takes part in its handshake,
/// by the rule of this file's description.
ZR_PARAMETER_API int zrrxGetApiVersion(int value);
}
