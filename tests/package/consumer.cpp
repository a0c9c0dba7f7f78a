// consumer.cpp - a program built against an installed ZrParameter with pkg-config alone.
//
// Reads a value from text and writes it back through the library, and asks the
// module for its interface version.
#include <zrparameter/ZrParameters.h>
#include <zrparameter/module/ZrModuleEntry.h>

#include <cstdio>

int main() {
    ZrDbEvalVariant value;
    value = 0.0;
    const Zrk::ErrorStatus status = ZrParameterUtil::stringToEvalVariant(ZrString(L"2.5"), value);
    std::printf("parsed: %s, value %s\n", Zrk::statusName(status),
                ZrParameterUtil::evalVariantToString(value).toUtf8().c_str());
    std::printf("interface version: 0x%x\n", static_cast<unsigned>(zrrxGetApiVersion(0)));
    return status == Zrk::statusOk ? 0 : 1;
}
