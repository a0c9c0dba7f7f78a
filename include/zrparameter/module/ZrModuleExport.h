/// @file
/// ZrModuleExport.h - the export macro of runtime-extension modules.
///
/// A module that the host loads (a plug-in, the palette module) marks its own
/// entry points with ZR_MODULE_EXPORT: plain C names, visible outside the module.
/// The framework's classes carry ZR_PARAMETER_API instead (ZrExport.h).
///
/// @code
///   ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void* applicationHandle);
/// @endcode
#pragma once

/// Exports a module's entry point with a plain C name.
#if defined(_WIN32)
#define ZR_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define ZR_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif
