// fuzz_parameter_file.cpp - the reader of parameter files.
//
// Any input is either refused with a message, leaving the record as it was, or
// read into a record whose written form reads back to the same written form.
#include "FuzzCheck.h"

#include <zrparameter/editing/ZrParameterFile.h>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ZrCollectionRecord record;
    record.name = L"untouched";
    ZrString error;
    if (ZrParameterFile::parse(text, record, error) != Zrk::statusOk) {
        ZR_FUZZ_CHECK(!error.isEmpty());
        ZR_FUZZ_CHECK(record.name.compare(L"untouched") == 0 && record.parameters.empty());
        return 0;
    }
    const std::string written = ZrParameterFile::format(record);
    ZR_FUZZ_CHECK(ZrFuzz::isWellFormedUtf8(written));
    ZrCollectionRecord again;
    ZR_FUZZ_CHECK(ZrParameterFile::parse(written, again, error) == Zrk::statusOk);
    ZR_FUZZ_CHECK(ZrParameterFile::format(again) == written);
    return 0;
}
