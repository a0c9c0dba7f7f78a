/// @file
/// ZrWindowsTypes.h - the Windows and MFC types the framework passes through.
///
/// The framework never looks inside a window handle, a module handle or an image
/// list. On Windows these are the operating system's own types from <windows.h>,
/// so a plug-in can include both that header and ours. Elsewhere they are
/// stand-ins of the same shape; the one flag the framework passes has a name of
/// its own (ZrWin::kLoadAsImageResource), so no macro of <windows.h> can meet a
/// declaration of ours.
///
/// CImageList is the image list of MFC, the Windows user-interface class library.
/// A Windows build that uses MFC defines ZR_USE_MFC for the library and for every
/// module that includes this header; the header then includes <afxcmn.h> and the
/// class is MFC's. The class is part of the exported signatures
/// (ZrParameterManager::registerCollection(), SetImageListAndIndexPair()), so the
/// library and its modules must agree on the setting. Without MFC, the stand-in
/// below carries only an id that tests and sample programs use to tell lists apart.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#if defined(_WIN32)

#if defined(ZR_USE_MFC)
#include <afxcmn.h>
#endif
#include <windows.h>

namespace ZrWin {
inline constexpr unsigned long kLoadAsImageResource =
    LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE;
}

#else

struct HWND__;
/// A window handle.
using HWND = HWND__*;

struct HINSTANCE__;
/// A module instance handle.
using HINSTANCE = HINSTANCE__*;
/// A module handle: the handle LoadLibraryExW answers.
using HMODULE = HINSTANCE;
/// A handle of the operating system.
using HANDLE = void*;

/// Names of the Windows interface that are not types.
namespace ZrWin {
/// The LoadLibraryExW flags that map a file as an image for its resources only
/// (LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE): none of its code
/// runs, and the loader's list of modules never holds it, so that a later load
/// of the same name cannot get an uninitialised module.
inline constexpr unsigned long kLoadAsImageResource = 0x00000022;
} // namespace ZrWin

#endif

#if !defined(ZR_USE_MFC)
/// An image list of the user-interface class library, passed through unchanged.
/// It goes by reference from ZrParameterManager::registerCollection() to the palette.
class ZR_PLATFORM_API CImageList {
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
#endif
