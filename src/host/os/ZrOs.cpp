// ZrOs.cpp - the parts of the operating system layer that every system shares.
#include <zrparameter/host/os/ZrOs.h>

namespace ZrOs {

std::vector<std::filesystem::path> splitPathList(const NativeString& list) {
    std::vector<std::filesystem::path> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(kPathListSeparator, start);
        if (end == NativeString::npos)
            end = list.size();
        if (end > start)
            folders.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

} // namespace ZrOs
