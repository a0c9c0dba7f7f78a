// ZrApiVersion.cpp - the interface version and the loader's handshake.
#include <zrparameter/module/ZrModuleEntry.h>

namespace {
// Answers the version on the first call and a running mix of the arguments on later ones; a zero
// argument ends the sequence.
std::uint32_t gHandshakeWord = 0;
}

int zrrxGetApiVersion(int value) {
    const auto given = static_cast<std::uint32_t>(value);
    const bool first = gHandshakeWord == 0;
    // The mix sets bit 0, so zero can only mean a fresh start.
    gHandshakeWord = ZrRx::handshakeMix(
        first ? ZrRx::kApiHandshakeKey ^ ZrRx::kApiVersion : gHandshakeWord, given);
    const std::uint32_t answer = first ? ZrRx::kApiVersion : gHandshakeWord;
    if (given == 0)
        gHandshakeWord = 0;
    return static_cast<int>(answer);
}
