// internal_symbols.cpp - a program that uses the library's internal headers.
//
// Their declarations are not exported, so linking this against the library
// must fail with an undefined reference to each of them.
#include "host/ZrConstantExpression.h"
#include "host/ZrStringTable.h"
#include "palette/ZrApParameterManagerESWImp.h"
#include "platform/ZrNumberText.h"

#include <sstream>

int main() {
    ZrDbEvalVariant value;
    std::istringstream table("");
    double real = 0;
    const wchar_t* end = nullptr;
    return ZrConstantExpression::evaluate(L"1", value) + ZrStringTable::read(table).size() +
           (ZrApParameterManagerESWImp::instance() != nullptr) +
           (ZrNumberText::scanReal(L"1", real, end) == ZrNumberText::Scan::ok);
}
