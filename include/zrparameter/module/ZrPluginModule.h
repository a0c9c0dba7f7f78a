/// @file
/// ZrPluginModule.h - what makes a shared library a plug-in module of the host.
///
/// A plug-in is a module (a shared library with the host's module suffix ".zmx"
/// on every system) that exports its own
/// zrrxEntryPoint, marked with ZR_MODULE_EXPORT, and answers the host's messages:
///
/// @code
/// ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void* applicationHandle) {
///     return ZrRx::guardedEntry([&] {
///         if (message == ZrRx::kInitAppMsg)
///             return startPlugin(); // ZrRx::kRetOK, or an error code of your own
///         if (message == ZrRx::kUnloadAppMsg)
///             stopPlugin();
///         return ZrRx::kRetOK;
///     });
/// }
/// @endcode
///
/// No exception may cross the C entry point: ZrRx::guardedEntry() answers
/// ZrRx::kRetError for one, so a start that throws reads as a start that failed.
///
/// On the load message (ZrRx::kInitAppMsg) the plug-in creates its collections
/// and, if it has one, its group collection, and hands them to the manager:
///
/// @code
/// ZrParameterManager& manager = ZrParameterManager::getInstance();
/// manager.registerCollection(collection, images); // the palette shows its parameters
/// manager.setActiveCollection(collection);        // new parameters go here
/// manager.registerParameterGroupCollection(groups);
/// @endcode
///
/// Any answer but ZrRx::kRetOK tells the host that the plug-in did not start; it
/// then sends no unload message, so the plug-in undoes what it had done before
/// it answers.
///
/// On the unload message (ZrRx::kUnloadAppMsg) it takes them back and frees them:
/// unregisterParameterGroupCollection, unRegisterCollection for each collection,
/// then delete. The host sends the unload messages of its plug-ins in the reverse
/// order of their loading and before the framework's own, so the manager is still
/// there. The plug-in owns its collections, group collection, parameters (through
/// its collections' deletion hook) and reactors; the manager owns none of them.
///
/// Build the plug-in as a module that links ZrParameter::zrparameter, with hidden
/// visibility, so that it exports nothing but its entry point:
///
/// @code
/// add_library(myplugin MODULE MyPlugin.cpp)
/// target_link_libraries(myplugin PRIVATE ZrParameter::zrparameter)
/// set_target_properties(myplugin PROPERTIES PREFIX "" SUFFIX ".zmx" CXX_VISIBILITY_PRESET hidden)
/// @endcode
///
/// and load it with `zrhost --plugin ./myplugin.zmx`, or `load ./myplugin.zmx` in a session.
#pragma once

#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <type_traits>

namespace ZrRx {

/// Runs `body`, the work of a module's zrrxEntryPoint, and lets no exception out.
/// Answers what `body` answers (an int), or ZrRx::kRetOK when it answers nothing;
/// ZrRx::kRetError when it throws anything, std::bad_alloc included. What `body`
/// had done before it threw, it undoes itself (its scope guards and destructors).
template <typename Body> int guardedEntry(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            return kRetOK;
        } else {
            return body();
        }
    } catch (...) {
        return kRetError;
    }
}

} // namespace ZrRx
