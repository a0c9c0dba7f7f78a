/// @file
/// ZrModuleMessages.h - what a host and a runtime-extension module say to each other.
///
/// Every module (the framework, the palette, a plug-in) exports zrrxEntryPoint,
/// which takes these message codes and answers kRetOK, or kRetError when it could not
/// do what the message asks. The framework also reports
/// its interface version through zrrxGetApiVersion, with the handshake rule below.
#pragma once

#include <cstdint>

/// The messages, results and interface version of runtime-extension modules.
namespace ZrRx {

/// Message codes of zrrxEntryPoint.
enum AppMsgCode : int {
    kInitAppMsg = 1,   ///< The load message: the module is loaded into the host.
    kUnloadAppMsg = 2, ///< The unload message: the module is about to be unloaded.
};

/// The result of zrrxEntryPoint when the message was handled.
inline constexpr int kRetOK = 0;
/// The result of zrrxEntryPoint when the message failed, for example because an exception
/// ended it: no exception may leave the C entry point, so the module answers this instead.
inline constexpr int kRetError = 3;

/// The interface version that zrrxGetApiVersion() reports.
inline constexpr std::uint32_t kApiVersion = 0x150000;
/// The key that the handshake's first call mixes in; "ZRPM".
inline constexpr std::uint32_t kApiHandshakeKey = 0x5A52504D; // "ZRPM"

/// The combining rule of the handshake: `word` rotated left by 5 bits, exclusive-or
/// `value` times 0x9E3779B1, with the low bit set so that the word never reads as zero.
constexpr std::uint32_t handshakeMix(std::uint32_t word, std::uint32_t value) {
    const std::uint32_t rotated = (word << 5) | (word >> 27);
    return (rotated ^ (value * 0x9E3779B1u)) | 1u;
}

} // namespace ZrRx
