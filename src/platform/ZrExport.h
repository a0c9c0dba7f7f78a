/// @file
/// ZrExport.h - symbol export macro of the ZrParameter library.
///
/// The library is built with hidden visibility; every public class and function
/// carries ZR_PARAMETER_API. On Windows the same macro carries dllexport/dllimport.
#pragma once

/// Marks a class or function as part of the library's interface.
#if defined(_WIN32)
#if defined(ZR_PARAMETER_BUILDING)
#define ZR_PARAMETER_API __declspec(dllexport)
#else
#define ZR_PARAMETER_API __declspec(dllimport)
#endif
#else
#define ZR_PARAMETER_API __attribute__((visibility("default")))
#endif
