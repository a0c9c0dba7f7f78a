// ZrDefaultUnits.cpp - the built-in host's expressions and unit formatting.
#include "platform/ZrDefaultDbServices.h"

namespace ZrHost {

namespace {
// Supplies the expression and unit part of DefaultDbServices, which evaluates and formats nothing:
// each call answers false, an empty text or a failure code.
constexpr int kHostCallFailed = 5001;
}

bool DefaultDbServices::isExpressionAConstant(const wchar_t*, ZrDbEvalVariant&) { return false; }

ZrString DefaultDbServices::evalVariantToString(const ZrDbEvalVariant&) { return ZrString(); }

int DefaultDbServices::realToString(double, int, int, wchar_t*, std::size_t) {
    // The buffer is not written, not even a terminator.
    return kHostCallFailed;
}

int DefaultDbServices::angleToString(double, int, int, wchar_t*, std::size_t) {
    return kHostCallFailed;
}

int DefaultDbServices::distanceToReal(const wchar_t*, int, double*) { return kHostCallFailed; }

} // namespace ZrHost
