/// @file
/// ZrOs.h - the operating system as the built-in host and its programs use it.
///
/// Dynamic libraries (open, find a symbol, which file holds an address), the
/// running program's file, environment variables and path lists.
/// Everything that differs between Windows and other systems in the built-in
/// host is here; ZrOsWindows.cpp and ZrOsPosix.cpp implement it.
///
/// Paths stay std::filesystem::path from end to end: on Windows that is UTF-16,
/// so a folder such as a user profile named Jürgen is found whatever the ANSI
/// code page.
/// Text that must be bytes (program arguments, messages) is UTF-8.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The operating-system layer.
namespace ZrOs {

/// A path's own string type: UTF-16 on Windows, bytes (UTF-8) elsewhere.
using NativeString = std::filesystem::path::string_type;

#if defined(_WIN32)
/// The separator of folder lists such as ZR_MODULE_PATH: ';' on Windows, where
/// ':' follows a drive letter.
inline constexpr std::filesystem::path::value_type kPathListSeparator = L';';
#else
/// The separator of folder lists such as ZR_MODULE_PATH: ':' here, ';' on
/// Windows, where ':' follows a drive letter.
inline constexpr std::filesystem::path::value_type kPathListSeparator = ':';
#endif

/// The folders of a list separated by kPathListSeparator; empty entries are skipped.
ZR_PLATFORM_API std::vector<std::filesystem::path> splitPathList(const NativeString& list);

/// An environment variable in the system's own encoding (UTF-16 on Windows).
ZR_PLATFORM_API std::optional<NativeString> environmentVariable(const char* name);

/// A path from UTF-8 text.
ZR_PLATFORM_API std::filesystem::path pathFromUtf8(const std::string& text);
/// A path from the host's wide text (UTF-16 on Windows, UTF-32 elsewhere).
ZR_PLATFORM_API std::filesystem::path pathFromWide(const wchar_t* text);
/// A path as the host's wide text.
ZR_PLATFORM_API std::wstring pathToWide(const std::filesystem::path& path);
/// A path as UTF-8 text, for messages.
ZR_PLATFORM_API std::string pathToUtf8(const std::filesystem::path& path);

/// Keeps the libraries a program loads later, and their dependencies, from being
/// looked for in the current folder or in PATH: on Windows it sets the default
/// search to the program's folder and the system's
/// (SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)); elsewhere the
/// dynamic loader never looks there, so nothing changes. A host program calls it
/// first thing.
ZR_PLATFORM_API void restrictLibrarySearch();

/// Opens a library and runs its initialisation; null when it cannot, and then
/// `error` says why (without the file name). `file` is a full path or the bare
/// name of a library loaded already; a relative path is refused, and so is a
/// file that is not a library of this system, before the system's loader sees
/// it. On Windows the library's dependencies are looked for in its own folder,
/// the program's and the system's only.
ZR_PLATFORM_API void* openLibrary(const std::filesystem::path& file, std::string& error);
/// Gives back one reference that openLibrary took.
ZR_PLATFORM_API void closeLibrary(void* library);
/// An exported symbol that `library` defines itself; null when the library only
/// reaches it through a library it depends on (or, on Windows, forwards it to
/// one), or when it is missing.
ZR_PLATFORM_API void* findOwnSymbol(void* library, const char* name);
/// The file of the library or program whose image holds `address`.
ZR_PLATFORM_API std::optional<std::filesystem::path> moduleFileOf(const void* address);
/// The file of the running program.
ZR_PLATFORM_API std::optional<std::filesystem::path> programFile();

/// Why code in `place` (a file or a folder) must not be trusted, or nullopt
/// when it may be. On POSIX systems a place is untrusted when it belongs to
/// another user than the one running the program or root, when others may write
/// to it, or when a group other than the user's own may; a folder's sticky bit
/// does not help, since anyone may still add a file to it. Windows access lists
/// are not read, so there every place answers nullopt.
ZR_PLATFORM_API std::optional<std::string> untrustedPlace(const std::filesystem::path& place);

#if defined(_WIN32)
/// A module mapped for its resources, as LoadLibraryExW with `flags` does.
ZR_PLATFORM_API HMODULE openResourceModule(const std::filesystem::path& file, unsigned long flags);
/// The string resource `id` of `module` (LoadStringW); nullopt when it has none.
/// String resources hold no empty texts, so an empty entry reads as missing.
ZR_PLATFORM_API std::optional<std::wstring> resourceString(HMODULE module, unsigned int id);
#endif

} // namespace ZrOs
