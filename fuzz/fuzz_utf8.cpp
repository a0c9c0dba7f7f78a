// fuzz_utf8.cpp - UTF-8 conversion of the host string, both ways.
//
// Bytes decode to scalar values only (anything malformed becomes U+FFFD), a
// well-formed text survives the round trip unchanged, and any wide text encodes
// to well-formed UTF-8.
#include "FuzzCheck.h"

#include <zrparameter/platform/ZrString.h>

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const ZrString decoded = ZrString::fromUtf8(bytes);
    for (int i = 0; i < decoded.length(); ++i)
        ZR_FUZZ_CHECK(ZrFuzz::isScalarValue(decoded.kwszPtr()[i]) || decoded.kwszPtr()[i] == 0);
    const std::string encoded = decoded.toUtf8();
    ZR_FUZZ_CHECK(ZrFuzz::isWellFormedUtf8(encoded));
    ZR_FUZZ_CHECK(ZrString::fromUtf8(encoded).compare(decoded) == 0);
    if (bytes.find('\0') == std::string::npos) {
        if (ZrFuzz::isWellFormedUtf8(bytes))
            ZR_FUZZ_CHECK(encoded == bytes);
        else
            ZR_FUZZ_CHECK(std::wstring(decoded.kwszPtr()).find(L'\xFFFD') != std::wstring::npos);
    }

    // The same bytes read as wide characters, whatever their values.
    std::wstring wide(size / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), data, wide.size() * sizeof(wchar_t));
    for (wchar_t& c : wide)
        if (c == 0)
            c = L' ';
    const ZrString text(wide.c_str());
    const std::string narrow = text.toUtf8();
    ZR_FUZZ_CHECK(ZrFuzz::isWellFormedUtf8(narrow));
    bool allScalar = true;
    for (wchar_t c : wide)
        allScalar = allScalar && ZrFuzz::isScalarValue(c);
    if (allScalar)
        ZR_FUZZ_CHECK(ZrString::fromUtf8(narrow).compare(text) == 0);
    return 0;
}
