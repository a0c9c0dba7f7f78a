// fuzz_constant_expression.cpp - the built-in host's constant evaluator.
//
// A constant is a 32-bit integer with result code 90 or a finite real with 40;
// a text that is not a constant leaves the value as it was. Blanks around the
// text, parentheses around it and a negation of it behave as arithmetic says.
#include "FuzzCheck.h"

#include "host/ZrConstantExpression.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool evaluate(const std::wstring& text, double& result) {
    ZrDbEvalVariant value(L"untouched");
    if (!ZrConstantExpression::evaluate(text.c_str(), value)) {
        ZR_FUZZ_CHECK(value == ZrDbEvalVariant(L"untouched"));
        return false;
    }
    if (value.resultType() == ZrDb::kResultInteger) {
        ZR_FUZZ_CHECK(value.getType() == ZrDb::kDwgInt32);
        result = value.int32Value();
    } else {
        ZR_FUZZ_CHECK(value.resultType() == ZrDb::kResultReal);
        ZR_FUZZ_CHECK(value.getType() == ZrDb::kDwgReal);
        ZR_FUZZ_CHECK(std::isfinite(value.realValue()));
        result = value.realValue();
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ZrString decoded =
        ZrString::fromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const std::wstring text = decoded.kwszPtr();

    double value = 0.0;
    if (!evaluate(text, value))
        return 0;
    double same = 0.0;
    ZR_FUZZ_CHECK(evaluate(L" " + text + L"\t", same) && same == value);
    // One more level of nesting may pass the depth limit; when it does not,
    // the value is the same.
    if (evaluate(L"(" + text + L")", same))
        ZR_FUZZ_CHECK(same == value);
    double negated = 0.0;
    if (evaluate(L"-(" + text + L")", negated))
        ZR_FUZZ_CHECK(negated == -value);
    return 0;
}
