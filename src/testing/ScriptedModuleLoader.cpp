// ScriptedModuleLoader.cpp - runtime services for tests that script module loading.
#include <zrparameter/testing/ScriptedModuleLoader.h>

namespace ZrTest {

namespace {

// Scripts module loading against a set of loaded names: each call is logged, and a successful load
// adds its name for isModuleLoaded() to find. The log pointer is used unchecked and must be set.
std::string narrow(const wchar_t* text) {
    return ZrString(text).toUtf8();
}

} // namespace

bool ScriptedModuleLoader::isModuleLoaded(const wchar_t* moduleName) {
    mpLog->push_back("isModuleLoaded(" + narrow(moduleName) + ")");
    return loaded.count(moduleName ? moduleName : L"") != 0;
}

bool ScriptedModuleLoader::loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) {
    mpLog->push_back("loadModule(" + narrow(moduleName) + "," + (printIt ? "true" : "false") + "," +
                     (asCommand ? "true" : "false") + ")");
    const std::wstring name = moduleName ? moduleName : L"";
    // Runs before the name is added, so a callback asking about a module on its first load still
    // sees it as not loaded.
    if (onLoad)
        onLoad(name);
    if (loadSucceeds)
        loaded.insert(name);
    return loadSucceeds;
}

} // namespace ZrTest
