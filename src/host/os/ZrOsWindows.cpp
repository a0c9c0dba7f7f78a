// ZrOsWindows.cpp - the operating system layer on Windows (kernel32, UTF-16).
#if defined(_WIN32)

#include <zrparameter/host/os/ZrOs.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace ZrOs {

namespace {

// A library of this system starts with "MZ" of a PE image.
bool looksLikeLibrary(const fs::path& file) {
    const std::string magic = "MZ";
    std::string start(magic.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == magic;
}

std::wstring widenAscii(const char* text) {
    std::wstring wide;
    for (; *text; ++text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
    return wide;
}

std::string narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring widen(const std::string& text) {
    if (text.empty())
        return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

std::string lastErrorText() {
    const DWORD code = GetLastError();
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length ? std::wstring(message, length) : std::wstring();
    LocalFree(message);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return "error " + std::to_string(code) + (text.empty() ? "" : ": " + narrow(text));
}

// The file of a module, however long its path.
std::optional<fs::path> moduleFile(HMODULE module) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            return fs::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::optional<NativeString> environmentVariable(const char* name) {
    const wchar_t* value = _wgetenv(widenAscii(name).c_str());
    return value ? std::optional<NativeString>(value) : std::nullopt;
}

fs::path pathFromUtf8(const std::string& text) {
    return fs::path(widen(text));
}

fs::path pathFromWide(const wchar_t* text) {
    return fs::path(text ? text : L"");
}

std::wstring pathToWide(const fs::path& path) {
    return path.native();
}

std::string pathToUtf8(const fs::path& path) {
    return narrow(path.native());
}

void restrictLibrarySearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void* openLibrary(const fs::path& file, std::string& error) {
    // A bare name is left to the loader, which finds a library already loaded.
    // A relative path would be checked here and searched for there.
    if (file.has_parent_path() && !file.is_absolute()) {
        error = "a library is opened by its full path only";
        return nullptr;
    }
    if (file.has_parent_path() && !looksLikeLibrary(file)) {
        error = "not a library of this system";
        return nullptr;
    }
    // A module's own dependencies come from its folder, the program's and the
    // system's, never from the current folder or PATH. No error dialog: the
    // caller reports.
    const DWORD flags = file.is_absolute()
                            ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS
                            : 0;
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    HMODULE library = LoadLibraryExW(file.c_str(), nullptr, flags);
    if (!library)
        error = lastErrorText();
    SetThreadErrorMode(previousMode, nullptr);
    return reinterpret_cast<void*>(library);
}

void closeLibrary(void* library) {
    if (library)
        FreeLibrary(static_cast<HMODULE>(library));
}

// GetProcAddress reads the module's own export table, but follows a forwarder
// there into another module: the symbol is its own only when its address lies
// in the module's image.
void* findOwnSymbol(void* library, const char* name) {
    if (!library)
        return nullptr;
    const auto module = static_cast<HMODULE>(library);
    void* symbol = reinterpret_cast<void*>(GetProcAddress(module, name));
    HMODULE definer = nullptr;
    if (!symbol ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(symbol), &definer) ||
        definer != module)
        return nullptr;
    return symbol;
}

std::optional<fs::path> moduleFileOf(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(address), &module))
        return std::nullopt;
    return moduleFile(module);
}

std::optional<fs::path> programFile() {
    return moduleFile(nullptr);
}

std::optional<std::string> untrustedPlace(const fs::path&) {
    return std::nullopt;
}

HMODULE openResourceModule(const fs::path& file, unsigned long flags) {
    return LoadLibraryExW(file.c_str(), nullptr, flags);
}

std::optional<std::wstring> resourceString(HMODULE module, unsigned int id) {
    // String resources are numbered with 16 bits; LoadStringW would read a
    // larger id modulo 65536.
    if (!module || id > 0xFFFF)
        return std::nullopt;
    const wchar_t* text = nullptr;
    // A zero buffer size answers a pointer into the mapped resource itself.
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || !text)
        return std::nullopt;
    return std::wstring(text, static_cast<std::size_t>(length));
}

} // namespace ZrOs

#endif
