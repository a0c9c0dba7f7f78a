// ZrArray.cpp - the byte-copy growth path of ZrArray, compiled once.
#include <zrparameter/platform/ZrArray.h>

#include <cstdlib>
#include <new>

namespace ZrArrayDetail {

void* reallocateBytes(void* buffer, std::size_t bytes) {
    void* grown = std::realloc(buffer, bytes);
    if (!grown && bytes != 0)
        throw std::bad_alloc(); // realloc left `buffer` as it was
    return grown;
}

void freeBytes(void* buffer) {
    std::free(buffer);
}

} // namespace ZrArrayDetail
