// ZrBitWords.h - a bit per item in 64-bit words: the marks that deletion keeps
// beside the pointer set, one per slot or per list entry.
//
// Internal to the framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZrBitWords {

using Words = std::vector<std::uint64_t>;

// How many words hold bits 0 to `count`, the last one included.
inline std::size_t wordsFor(std::size_t count) {
    return count / 64 + 1;
}

inline bool test(const Words& words, std::size_t at) {
    return (words[at / 64] >> (at % 64)) & 1;
}

// Sets bit `at` when `on`, without a branch on it: the bits follow no pattern.
inline void setIf(Words& words, std::size_t at, bool on) {
    words[at / 64] |= std::uint64_t{on} << (at % 64);
}

} // namespace ZrBitWords
