// ZrWindowsTypes.cpp - the operating system's module loading, through the host seam.
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <zrparameter/platform/ZrHost.h>

HMODULE LoadLibraryExW(const wchar_t* fileName, HANDLE file, unsigned long flags) {
    return ZrHost::runtime().loadLibrary(fileName, file, flags);
}
