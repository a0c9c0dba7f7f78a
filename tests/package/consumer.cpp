// consumer.cpp - a host program built against an installed ZrParameter with pkg-config alone.
//
// Starts the module, which opens its resource module from beside the installed
// library, reads one of its strings, converts a value from text and back, and
// reports the interface version.
#include <zrparameter/ZrParameters.h>
#include <zrparameter/module/ZrModuleEntry.h>

#include <cstdio>

int main() {
    zrrxEntryPoint(ZrRx::kInitAppMsg, nullptr);
    std::printf("resource 2: %s\n", ZrParameterUtil::getResourceString(2).toUtf8().c_str());

    ZrDbEvalVariant value;
    value = 0.0;
    const Zrk::ErrorStatus status = ZrParameterUtil::stringToEvalVariant(ZrString(L"2.5"), value);
    std::printf("parsed: %s, value %s\n", Zrk::statusName(status),
                ZrParameterUtil::evalVariantToString(value).toUtf8().c_str());
    std::printf("interface version: 0x%x\n", static_cast<unsigned>(zrrxGetApiVersion(0)));
    zrrxEntryPoint(ZrRx::kUnloadAppMsg, nullptr);
    return 0;
}
