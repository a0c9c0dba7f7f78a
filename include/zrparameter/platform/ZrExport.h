/// @file
/// ZrExport.h - the symbol export macros of the project's shared libraries.
///
/// Both libraries are built with hidden visibility. The host stand-in (the
/// platform types and the built-in host) marks its interface with
/// ZR_PLATFORM_API, the framework with ZR_PARAMETER_API; on Windows each carries
/// dllexport while its own library is built and dllimport everywhere else.
#pragma once

#if defined(_WIN32)
/// What marks a symbol of the library being built as exported.
#define ZR_EXPORT_SYMBOL __declspec(dllexport)
/// What marks a symbol as one that a library of the project exports.
#define ZR_IMPORT_SYMBOL __declspec(dllimport)
#else
/// What marks a symbol of the library being built as exported.
#define ZR_EXPORT_SYMBOL __attribute__((visibility("default")))
/// What marks a symbol as one that a library of the project exports.
#define ZR_IMPORT_SYMBOL __attribute__((visibility("default")))
#endif

/// Marks a class or function as part of the host stand-in's interface.
#if defined(ZR_PLATFORM_BUILDING)
#define ZR_PLATFORM_API ZR_EXPORT_SYMBOL
#else
#define ZR_PLATFORM_API ZR_IMPORT_SYMBOL
#endif

/// Marks a class or function as part of the framework library's interface.
#if defined(ZR_PARAMETER_BUILDING)
#define ZR_PARAMETER_API ZR_EXPORT_SYMBOL
#else
#define ZR_PARAMETER_API ZR_IMPORT_SYMBOL
#endif
