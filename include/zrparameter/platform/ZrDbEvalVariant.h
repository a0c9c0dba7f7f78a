/// @file
/// ZrDbEvalVariant.h - the host's typed value.
///
/// A variant holds no value, a real, a 32-bit, 16-bit or 64-bit integer, or a
/// text; getType() answers the data type code. A value produced by expression
/// evaluation also carries a 16-bit result type code (40 real, 90 integer).
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

#include <cstdint>

/// The host's database codes.
namespace ZrDb {

/// The data type codes of a variant.
enum DwgDataType : int {
    kDwgNull = 0,   ///< No value (untyped).
    kDwgReal = 1,   ///< A double-precision real.
    kDwgInt32 = 2,  ///< A 32-bit signed integer.
    kDwgInt16 = 3,  ///< A 16-bit signed integer.
    kDwgText = 5,   ///< A text.
    kDwgInt64 = 12, ///< A 64-bit signed integer.
};

/// Result type codes set by expression evaluation.
enum ResultType : short {
    kResultNone = 0,     ///< Not produced by evaluation.
    kResultReal = 40,    ///< The expression gave a real.
    kResultInteger = 90, ///< The expression gave an integer.
};

} // namespace ZrDb

/// The host's typed value: no value, a real, an integer of 16, 32 or 64 bits, or a text.
class ZR_PLATFORM_API ZrDbEvalVariant {
public:
    /// No value: type kDwgNull, result type kResultNone.
    ZrDbEvalVariant() = default;
    /// @{
    /// A value of the matching type; see the assignments.
    ZrDbEvalVariant(double value) { *this = value; }
    ZrDbEvalVariant(std::int32_t value) { *this = value; }
    ZrDbEvalVariant(std::int16_t value) { *this = value; }
    ZrDbEvalVariant(std::int64_t value) { *this = value; }
    ZrDbEvalVariant(const wchar_t* text) { *this = text; }
    ZrDbEvalVariant(const ZrString& text) { *this = text; }
    /// @}

    /// @{
    /// Copies or moves the type, the result type code and the value.
    ZrDbEvalVariant(const ZrDbEvalVariant&) = default;
    ZrDbEvalVariant(ZrDbEvalVariant&&) noexcept = default;
    ZrDbEvalVariant& operator=(const ZrDbEvalVariant&) = default;
    ZrDbEvalVariant& operator=(ZrDbEvalVariant&&) noexcept = default;
    /// @}
    /// Releases the text.
    ~ZrDbEvalVariant() = default;

    /// @{
    /// Stores `value` and sets the matching type (kDwgReal, kDwgInt32, kDwgInt16,
    /// kDwgInt64, kDwgText; a null text is empty). The result type code is reset to
    /// kResultNone.
    ZrDbEvalVariant& operator=(double value);
    ZrDbEvalVariant& operator=(std::int32_t value);
    ZrDbEvalVariant& operator=(std::int16_t value);
    ZrDbEvalVariant& operator=(std::int64_t value);
    ZrDbEvalVariant& operator=(const wchar_t* text);
    ZrDbEvalVariant& operator=(const ZrString& text);
    /// @}

    /// Same type and same value; two untyped variants are equal. The result type
    /// code takes no part.
    /// Texts compare exactly, reals with `==`.
    bool operator==(const ZrDbEvalVariant& other) const;
    /// The negation of operator==().
    bool operator!=(const ZrDbEvalVariant& other) const { return !(*this == other); }

    /// The data type code.
    ZrDb::DwgDataType getType() const { return mType; }
    /// Back to no value, with result type kResultNone.
    void clear();

    /// The result type code (ZrDb::ResultType) that expression evaluation set.
    short resultType() const { return mResultType; }
    /// Sets the result type code, as an expression evaluator does.
    void setResultType(short code) { mResultType = code; }

    /// @{
    /// Typed reads; each answers what the matching storage holds.
    /// The three integer types share one storage; a read of another type's storage
    /// answers 0 or an empty text.
    double realValue() const { return mReal; }
    std::int32_t int32Value() const { return static_cast<std::int32_t>(mInteger); }
    std::int16_t int16Value() const { return static_cast<std::int16_t>(mInteger); }
    std::int64_t int64Value() const { return mInteger; }
    const ZrString& textValue() const { return mText; }
    /// @}

private:
    ZrDb::DwgDataType mType = ZrDb::kDwgNull;
    short mResultType = ZrDb::kResultNone;
    double mReal = 0.0;
    std::int64_t mInteger = 0;
    ZrString mText;
};
