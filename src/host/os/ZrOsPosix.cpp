// ZrOsPosix.cpp - the operating system layer on POSIX systems (dlopen and friends).
#if !defined(_WIN32)

#include <zrparameter/host/os/ZrOs.h>

#include <zrparameter/platform/ZrString.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace ZrOs {

namespace {

// A library of this system starts with the ELF magic.
bool looksLikeLibrary(const fs::path& file) {
    const std::string magic = "\x7F"
                              "ELF";
    std::string start(magic.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == magic;
}

} // namespace

std::optional<NativeString> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<NativeString>(value) : std::nullopt;
}

fs::path pathFromUtf8(const std::string& text) {
    return fs::path(text);
}

// Not fs::path(wstring): that conversion depends on the locale.
fs::path pathFromWide(const wchar_t* text) {
    return fs::path(ZrString(text).toUtf8());
}

std::wstring pathToWide(const fs::path& path) {
    return ZrString::fromUtf8(path.native()).kwszPtr();
}

std::string pathToUtf8(const fs::path& path) {
    return path.native();
}

// The dynamic loader searches only the RUNPATH, LD_LIBRARY_PATH and the
// system's folders, none of which a program sets here.
void restrictLibrarySearch() {}

void* openLibrary(const fs::path& file, std::string& error) {
    // A bare name is left to the loader, which finds a library already loaded.
    // A relative path would be taken from whatever the current folder is then.
    if (file.has_parent_path() && !file.is_absolute()) {
        error = "a library is opened by its full path only";
        return nullptr;
    }
    if (file.has_parent_path() && !looksLikeLibrary(file)) {
        error = "not a library of this system";
        return nullptr;
    }
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        error = reason ? reason : "cannot open the library";
        const std::string prefix = file.native() + ": ";
        if (error.rfind(prefix, 0) == 0)
            error.erase(0, prefix.size());
    }
    return library;
}

void closeLibrary(void* library) {
    if (library)
        dlclose(library);
}

// dlsym also searches the libraries `library` depends on; the symbol is its own
// only when the object that defines it is the library itself.
void* findOwnSymbol(void* library, const char* name) {
    void* symbol = library ? dlsym(library, name) : nullptr;
    link_map* own = nullptr;
    link_map* definer = nullptr;
    Dl_info info{};
    if (!symbol || dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 ||
        !dladdr1(symbol, &info, reinterpret_cast<void**>(&definer), RTLD_DL_LINKMAP) ||
        definer != own)
        return nullptr;
    return symbol;
}

std::optional<fs::path> moduleFileOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return std::nullopt;
    std::error_code error;
    const fs::path file = fs::absolute(info.dli_fname, error);
    return error ? std::nullopt : std::optional<fs::path>(file);
}

std::optional<fs::path> programFile() {
    std::error_code error;
    const fs::path file = fs::read_symlink("/proc/self/exe", error);
    return error ? std::nullopt : std::optional<fs::path>(file);
}

std::optional<std::string> untrustedPlace(const fs::path& place) {
    struct stat info {};
    if (stat(place.c_str(), &info) != 0)
        return "cannot be examined";
    if (info.st_uid != geteuid() && info.st_uid != 0)
        return "belongs to another user";
    if (info.st_mode & S_IWOTH)
        return "may be written by every user";
    if ((info.st_mode & S_IWGRP) && info.st_gid != getegid())
        return "may be written by a group of other users";
    return std::nullopt;
}

} // namespace ZrOs

#endif
