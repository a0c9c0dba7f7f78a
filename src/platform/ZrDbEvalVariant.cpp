// ZrDbEvalVariant.cpp - the host's typed value.
#include <zrparameter/platform/ZrDbEvalVariant.h>

// Stores one typed value at a time: an assignment clears everything, then sets the type and the
// one storage that goes with it. The three integer widths share mInteger, so only mType tells them
// apart, and equality looks at it first.
ZrDbEvalVariant& ZrDbEvalVariant::operator=(double value) {
    clear();
    mType = ZrDb::kDwgReal;
    mReal = value;
    return *this;
}

ZrDbEvalVariant& ZrDbEvalVariant::operator=(std::int32_t value) {
    clear();
    mType = ZrDb::kDwgInt32;
    mInteger = value;
    return *this;
}

ZrDbEvalVariant& ZrDbEvalVariant::operator=(std::int16_t value) {
    clear();
    mType = ZrDb::kDwgInt16;
    mInteger = value;
    return *this;
}

ZrDbEvalVariant& ZrDbEvalVariant::operator=(std::int64_t value) {
    clear();
    mType = ZrDb::kDwgInt64;
    mInteger = value;
    return *this;
}

ZrDbEvalVariant& ZrDbEvalVariant::operator=(const wchar_t* text) {
    return *this = ZrString(text);
}

ZrDbEvalVariant& ZrDbEvalVariant::operator=(const ZrString& text) {
    ZrString copy(text); // `text` may be this variant's own text
    clear();
    mType = ZrDb::kDwgText;
    mText = std::move(copy);
    return *this;
}

void ZrDbEvalVariant::clear() {
    mType = ZrDb::kDwgNull;
    // Assignment also drops this code, so setResultType must follow the assignment.
    mResultType = ZrDb::kResultNone;
    mReal = 0.0;
    mInteger = 0;
    mText = ZrString();
}

bool ZrDbEvalVariant::operator==(const ZrDbEvalVariant& other) const {
    // A 16-bit 5 and a 32-bit 5 differ here, though both hold 5 in mInteger.
    if (mType != other.mType)
        return false;
    switch (mType) {
    case ZrDb::kDwgNull:
        return true;
    case ZrDb::kDwgReal:
        // Exact comparison without tolerance; a NaN is unequal even to itself.
        return mReal == other.mReal;
    case ZrDb::kDwgText:
        return mText.compare(other.mText) == 0;
    default:
        return mInteger == other.mInteger;
    }
}
