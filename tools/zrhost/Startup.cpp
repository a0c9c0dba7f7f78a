// Startup.cpp - zrhost's start-up.
#include "Startup.h"

#include <zrparameter/host/ZrModuleLoader.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include "Console.h"
#include "TerminalOutput.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder of the running program; the build tree keeps the modules there.
// Unknown when the system cannot say (no /proc): then there is no default
// folder at all, rather than one taken from the current folder.
std::optional<fs::path> programFolder() {
    const auto file = ZrOs::programFile();
    if (!file || !file->is_absolute())
        return std::nullopt;
    return file->parent_path();
}

template <typename Folders> fs::path::string_type folderList(const Folders& folders) {
    fs::path::string_type list;
    for (const fs::path& folder : folders) {
        if (!list.empty())
            list += ZrOs::kPathListSeparator;
        list += folder.native();
    }
    return list;
}

} // namespace

fs::path::string_type moduleFolders(const Options& options) {
    return moduleFolders(options, programFolder());
}

fs::path::string_type moduleFolders(const Options& options, const std::optional<fs::path>& own) {
    if (options.modulePath) {
        // Folders the user typed are taken from where zrhost was started, once:
        // the host never looks for modules relative to the current folder later.
        std::vector<fs::path> folders =
            ZrOs::splitPathList(ZrOs::pathFromUtf8(*options.modulePath).native());
        for (fs::path& folder : folders) {
            std::error_code error;
            folder = fs::absolute(folder, error);
        }
        return folderList(folders);
    }
    if (!own)
        return {};
    // An installed tree keeps them in its module folder, found relative to the program.
    const fs::path installed = (*own / ZRHOST_INSTALLED_MODULE_FOLDER).lexically_normal();
    if (options.gui)
        return folderList(
            std::initializer_list<fs::path>{*own / "qt", installed / "qt", *own, installed});
    return folderList(std::initializer_list<fs::path>{*own, installed});
}

std::vector<std::string> ignoredEnvironmentFolders() {
    std::vector<std::string> warnings;
    for (const fs::path& folder : ZrHost::environmentModuleFolders())
        if (!folder.is_absolute())
            warnings.push_back("zrhost: ZR_MODULE_PATH names the folder \"" +
                               ZrOs::pathToUtf8(folder) +
                               "\", which is not absolute: no module is looked for there");
    return warnings;
}

std::string interfaceVersionMismatch(ApiVersion version) {
    const auto answer = static_cast<std::uint32_t>(version(Console::processId()));
    version(0); // a zero ends the handshake
    if (answer == ZrRx::kApiVersion)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "interface version 0x%x, expected 0x%x",
                  static_cast<unsigned>(answer), static_cast<unsigned>(ZrRx::kApiVersion));
    return text;
}

EntryPoint startFramework() {
    // The program links the library, so this finds the copy already loaded; the
    // build names its file (zrparameter.dll, libzrparameter.so.0.2, ...).
    const fs::path path = ZRHOST_LIBRARY_FILE;
    std::string error;
    void* library = ZrOs::openLibrary(path, error);
    if (!library) {
        writeTerminalLine(stderr,
                          std::string("zrhost: cannot open ") + ZRHOST_LIBRARY_FILE + ": " + error);
        return nullptr;
    }
    auto version = reinterpret_cast<ApiVersion>(ZrOs::findOwnSymbol(library, "zrrxGetApiVersion"));
    auto entry = reinterpret_cast<EntryPoint>(ZrOs::findOwnSymbol(library, "zrrxEntryPoint"));
    if (!version || !entry) {
        std::fprintf(stderr, "zrhost: %s is not a ZrParameter module\n", ZRHOST_LIBRARY_FILE);
        return nullptr;
    }
    if (const std::string mismatch = interfaceVersionMismatch(version); !mismatch.empty()) {
        std::fprintf(stderr, "zrhost: %s\n", mismatch.c_str());
        return nullptr;
    }
    entry(ZrRx::kInitAppMsg, library);
    std::printf("zrhost: ZrParameter module loaded, interface version 0x%x\n",
                static_cast<unsigned>(ZrRx::kApiVersion));
    return entry;
}

std::unique_ptr<WindowHost> openWindowHost(std::string& why) {
#if defined(ZRHOST_WINDOW_MODULE)
    // Only from the program's own folder or the installed tree beside it: the
    // window module runs with the user's trust, so it is never searched for.
    const auto own = programFolder();
    if (!own) {
        why = "the program's own folder is unknown, so the window module is not looked for";
        return nullptr;
    }
    const fs::path candidates[] = {
        *own / fs::path(ZRHOST_WINDOW_MODULE).filename(),
        (*own / ZRHOST_WINDOW_MODULE).lexically_normal(),
    };
    for (const fs::path& file : candidates) {
        std::error_code missing;
        if (!fs::is_regular_file(file, missing))
            continue;
        void* module = ZrOs::openLibrary(file, why);
        if (!module)
            return nullptr;
        auto create = reinterpret_cast<CreateWindowHost>(
            ZrOs::findOwnSymbol(module, kCreateWindowHostSymbol));
        std::unique_ptr<WindowHost> host(create ? create() : nullptr);
        if (!host)
            why = ZrOs::pathToUtf8(file) + " cannot make the window";
        return host;
    }
    why = "the window module " + fs::path(ZRHOST_WINDOW_MODULE).filename().string() + " is missing";
    return nullptr;
#else
    why = "built without Qt, so there is no --gui";
    return nullptr;
#endif
}
