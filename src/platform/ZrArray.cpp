// ZrArray.cpp - the byte-copy growth path of ZrArray, compiled once.
#include <zrparameter/platform/ZrArray.h>

#include <cstdio>
#include <cstdlib>

namespace ZrArrayDetail {

void* reallocateBytes(void* buffer, std::size_t bytes) {
    void* grown = std::realloc(buffer, bytes);
    if (!grown && bytes != 0) {
        std::fputs("ZrArray: out of memory\n", stderr);
        std::abort();
    }
    return grown;
}

void freeBytes(void* buffer) {
    std::free(buffer);
}

} // namespace ZrArrayDetail
