// ScriptedModuleHost.cpp - runtime services for tests of the module entry.
#include "support/ScriptedModuleHost.h"

namespace ZrTest {

HMODULE ScriptedModuleHost::loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) {
    calls.push_back("loadLibrary(" + ZrString(fileName).toUtf8() + "," +
                    (file ? "object" : "null") + "," + std::to_string(flags) + ")");
    return libraryAnswer;
}

} // namespace ZrTest
