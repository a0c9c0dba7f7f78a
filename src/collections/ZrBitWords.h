// ZrBitWords.h - a bit per item in 64-bit words: the pointer set's bit per key,
// and the marks that deletion keeps beside the set, one per slot or list entry.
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

inline bool test(const std::uint64_t* words, std::size_t at) {
    return (words[at / 64] >> (at % 64)) & 1;
}
inline bool test(const Words& words, std::size_t at) {
    return test(words.data(), at);
}

// Sets bit `at` when `on`, without a branch on it: the bits follow no pattern.
inline void setIf(std::uint64_t* words, std::size_t at, bool on) {
    words[at / 64] |= std::uint64_t{on} << (at % 64);
}
inline void setIf(Words& words, std::size_t at, bool on) {
    setIf(words.data(), at, on);
}

} // namespace ZrBitWords
