// ScriptedRuntimeServices.h - a runtime host for tests whose string resources are scripted.
//
// loadString records every call and answers the strings of one module handle;
// any other module or id fails. Everything else is the built-in host's.
#pragma once

#include <zrparameter/host/ZrDefaultRuntimeServices.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZrTest {

class ScriptedRuntimeServices : public ZrHost::DefaultRuntimeServices {
public:
    bool loadString(HMODULE module, unsigned int id, ZrString& text) override;

    HMODULE resourceModule = nullptr;
    std::map<unsigned int, std::wstring> strings;
    // Written into the text on a failed load, as a careless host might.
    std::wstring textOnFailure;
    std::vector<std::pair<HMODULE, unsigned int>> loadCalls;
};

} // namespace ZrTest
