/// @file
/// ZrWindowsTypes.h - stand-ins for the Windows and MFC types the framework passes through.
///
/// The framework never looks inside a window handle or an image list; these
/// declarations give them a type so that the interfaces read as on the host.
#pragma once

#include <zrparameter/platform/ZrExport.h>

struct HWND__;
/// A window handle.
using HWND = HWND__*;

struct HINSTANCE__;
/// A module instance handle.
using HINSTANCE = HINSTANCE__*;
/// A module handle: the handle LoadLibraryExW() answers.
using HMODULE = HINSTANCE;
/// A handle of the operating system.
using HANDLE = void*;

/// LoadLibraryExW flag: map the file for its resources only.
inline constexpr unsigned long DONT_RESOLVE_DLL_REFERENCES = 0x00000001;

/// Opens a module file. Goes through the host seam (ZrHost::runtime()).
ZR_PARAMETER_API HMODULE LoadLibraryExW(const wchar_t* fileName, HANDLE file, unsigned long flags);

/// An image list of the user-interface class library, passed through unchanged.
/// It goes by reference from ZrParameterManager::registerCollection() to the palette.
class ZR_PARAMETER_API CImageList {
public:
    /// An image list with id 0.
    CImageList() = default;
    /// An image list with `id`, a value of the host's for telling lists apart.
    explicit CImageList(int id) : mId(id) {}
    /// The id given to the constructor.
    int id() const { return mId; }

private:
    int mId = 0;
};
