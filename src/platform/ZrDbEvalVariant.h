// ZrDbEvalVariant.h - the host's typed value.
//
// A variant holds no value, a real, a 32-bit, 16-bit or 64-bit integer, or a
// text; getType() answers the data type code. A value produced by expression
// evaluation also carries a 16-bit result type code (40 real, 90 integer).
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

#include <cstdint>

namespace ZrDb {

enum DwgDataType : int {
    kDwgNull = 0,
    kDwgReal = 1,
    kDwgInt32 = 2,
    kDwgInt16 = 3,
    kDwgText = 5,
    kDwgInt64 = 12,
};

// Result type codes set by expression evaluation.
enum ResultType : short {
    kResultNone = 0,
    kResultReal = 40,
    kResultInteger = 90,
};

} // namespace ZrDb

class ZR_PARAMETER_API ZrDbEvalVariant {
public:
    ZrDbEvalVariant() = default;
    ZrDbEvalVariant(double value) { *this = value; }
    ZrDbEvalVariant(std::int32_t value) { *this = value; }
    ZrDbEvalVariant(std::int16_t value) { *this = value; }
    ZrDbEvalVariant(std::int64_t value) { *this = value; }
    ZrDbEvalVariant(const wchar_t* text) { *this = text; }
    ZrDbEvalVariant(const ZrString& text) { *this = text; }

    ZrDbEvalVariant(const ZrDbEvalVariant&) = default;
    ZrDbEvalVariant(ZrDbEvalVariant&&) noexcept = default;
    ZrDbEvalVariant& operator=(const ZrDbEvalVariant&) = default;
    ZrDbEvalVariant& operator=(ZrDbEvalVariant&&) noexcept = default;
    ~ZrDbEvalVariant() = default;

    ZrDbEvalVariant& operator=(double value);
    ZrDbEvalVariant& operator=(std::int32_t value);
    ZrDbEvalVariant& operator=(std::int16_t value);
    ZrDbEvalVariant& operator=(std::int64_t value);
    ZrDbEvalVariant& operator=(const wchar_t* text);
    ZrDbEvalVariant& operator=(const ZrString& text);

    // Same type and same value; two untyped variants are equal. The result type
    // code takes no part.
    bool operator==(const ZrDbEvalVariant& other) const;
    bool operator!=(const ZrDbEvalVariant& other) const { return !(*this == other); }

    ZrDb::DwgDataType getType() const { return mType; }
    void clear();

    short resultType() const { return mResultType; }
    void setResultType(short code) { mResultType = code; }

    // Typed reads; each answers what the matching storage holds.
    double realValue() const { return mReal; }
    std::int32_t int32Value() const { return static_cast<std::int32_t>(mInteger); }
    std::int16_t int16Value() const { return static_cast<std::int16_t>(mInteger); }
    std::int64_t int64Value() const { return mInteger; }
    const ZrString& textValue() const { return mText; }

private:
    ZrDb::DwgDataType mType = ZrDb::kDwgNull;
    short mResultType = ZrDb::kResultNone;
    double mReal = 0.0;
    std::int64_t mInteger = 0;
    ZrString mText;
};
