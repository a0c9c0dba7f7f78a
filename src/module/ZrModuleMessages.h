// ZrModuleMessages.h - what a host and a runtime-extension module say to each other.
//
// Every module (the framework, the palette, a plug-in) exports zrrxEntryPoint,
// which takes these message codes and answers kRetOK. The framework also reports
// its interface version through zrrxGetApiVersion, with the handshake rule below.
#pragma once

#include <cstdint>

namespace ZrRx {

// Message codes of zrrxEntryPoint.
enum AppMsgCode : int {
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
};

// The one result code of zrrxEntryPoint.
inline constexpr int kRetOK = 0;

inline constexpr std::uint32_t kApiVersion = 0x150000;
inline constexpr std::uint32_t kApiHandshakeKey = 0x5A52504D; // "ZRPM"

// The combining rule of the handshake.
constexpr std::uint32_t handshakeMix(std::uint32_t word, std::uint32_t value) {
    const std::uint32_t rotated = (word << 5) | (word >> 27);
    return (rotated ^ (value * 0x9E3779B1u)) | 1u;
}

} // namespace ZrRx
