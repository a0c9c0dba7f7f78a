// ZrPaletteCall.h - the one "no palette host" rule: call the palette or answer a default.
//
// A palette call reads the host at the moment of the call and passes the call on
// unchanged when there is one; without a host it is skipped and answers the
// operation's fixed default (kNoPaletteAnswer for operations without a result).
// The operation is a member of IZrApParameterManagerESWHost or a callable that
// takes the host. The bridge forwards through it to the installed palette module,
// the manager and its observers to the bridge. Internal to the framework.
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

#include <functional>
#include <type_traits>
#include <utility>

// The default of an operation that answers nothing.
struct ZrNoPaletteAnswer {};
inline constexpr ZrNoPaletteAnswer kNoPaletteAnswer{};

namespace ZrPaletteCall {

template <typename Operation, typename Fallback, typename... Args>
auto call(IZrApParameterManagerESWHost* palette, Operation&& operation, Fallback fallback,
          Args&&... args) {
    using Result = std::invoke_result_t<Operation, IZrApParameterManagerESWHost&, Args...>;
    if (palette)
        return std::invoke(std::forward<Operation>(operation), *palette,
                           std::forward<Args>(args)...);
    return static_cast<Result>(fallback);
}

} // namespace ZrPaletteCall
