// array_bytecopy_misuse.cpp - must not compile: strings copied as bytes.
#include <zrparameter/platform/ZrArray.h>

#include <string>

int main() {
    ZrArray<std::string, true> strings;
    strings.append("text");
    return strings.length();
}
