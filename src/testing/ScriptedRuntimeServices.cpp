// ScriptedRuntimeServices.cpp - a runtime host for tests whose string resources are scripted.
#include <zrparameter/testing/ScriptedRuntimeServices.h>

namespace ZrTest {

bool ScriptedRuntimeServices::loadString(HMODULE module, unsigned int id, ZrString& text) {
    loadCalls.emplace_back(module, id);
    const auto it = strings.find(id);
    if (!module || module != resourceModule || it == strings.end()) {
        if (!textOnFailure.empty())
            text.assign(textOnFailure.c_str());
        return false;
    }
    text.assign(it->second.c_str());
    return true;
}

} // namespace ZrTest
