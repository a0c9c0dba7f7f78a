// PluginModules.cpp - the plug-in modules a host program has loaded.
#include "PluginModules.h"

#include "Startup.h"

#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

PluginModules::~PluginModules() {
    unloadAll();
}

fs::path PluginModules::locate(const std::string& file, ZrHost::NamesWithFolders paths,
                               std::string& why) {
    // C1 controls are U+0080 to U+009F, C2 80 to C2 9F in UTF-8.
    const auto c1 = std::adjacent_find(file.begin(), file.end(), [](char lead, char next) {
        return static_cast<unsigned char>(lead) == 0xC2 &&
               static_cast<unsigned char>(next) >= 0x80 && static_cast<unsigned char>(next) <= 0x9F;
    });
    if (c1 != file.end() || std::any_of(file.begin(), file.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        })) {
        why = "its name holds a control character";
        return {};
    }
    const fs::path given = ZrOs::pathFromUtf8(file);
    const bool plain = ZrHost::isPlainFileName(ZrOs::pathToWide(given).c_str());
    if (!plain && paths == ZrHost::NamesWithFolders::refused) {
        why = "a script loads plug-ins only by file name from the module folders "
              "(--trust-script lets it name a path)";
        return {};
    }
    std::string refusal;
    const auto found =
        ZrHost::locateModuleFile(given, ZrHost::moduleSearchFolders(), paths, &refusal);
    if (!found)
        why = !refusal.empty() ? "refused: " + refusal
              : plain          ? "not found in the module folders"
                               : "no such file";
    return found.value_or(fs::path());
}

bool PluginModules::load(const std::string& file, ZrHost::NamesWithFolders paths,
                         std::string& why) {
    const fs::path path = locate(file, paths, why);
    if (path.empty())
        return false;
    std::string reason;
    void* handle = ZrOs::openLibrary(path, reason);
    if (!handle) {
        why = "cannot be opened: " + reason;
        return false;
    }
    if (std::any_of(mModules.begin(), mModules.end(),
                    [&](const Module& module) { return module.handle == handle; })) {
        ZrOs::closeLibrary(handle); // drops the reference this call added
        why = "it is loaded already";
        return false;
    }
    const auto entry = reinterpret_cast<EntryPoint>(ZrOs::findOwnSymbol(handle, "zrrxEntryPoint"));
    if (!entry) {
        ZrOs::closeLibrary(handle); // none of its code has run but its static initialisers
        why = "it exports no zrrxEntryPoint of its own";
        return false;
    }
    // A plug-in need not export a version; one that does is held to it, before
    // any of its code but its static initialisers has run.
    if (const auto version =
            reinterpret_cast<ApiVersion>(ZrOs::findOwnSymbol(handle, "zrrxGetApiVersion"))) {
        if (std::string mismatch = interfaceVersionMismatch(version); !mismatch.empty()) {
            ZrOs::closeLibrary(handle);
            why = "it has " + std::move(mismatch);
            return false;
        }
    }
    int answer = ZrRx::kRetOK;
    try { // a C entry point should let nothing out; one that does is not started
        answer = entry(ZrRx::kInitAppMsg, handle);
    } catch (const std::exception& thrown) {
        why = std::string("its load message threw: ") + thrown.what();
        return false;
    } catch (...) {
        why = "its load message threw";
        return false;
    }
    if (answer != ZrRx::kRetOK) {
        why = "it answered the load message with " + std::to_string(answer);
        return false;
    }
    mModules.push_back(Module{file, handle, entry});
    return true;
}

void PluginModules::unloadAll() {
    while (!mModules.empty()) {
        const Module module = mModules.back();
        mModules.pop_back();
        module.entry(ZrRx::kUnloadAppMsg, module.handle);
    }
}
