// ZrPaletteCall.h - the one "no palette bridge" rule of the manager and its observers.
//
// A palette call runs on the bridge when there is one; without a bridge it is
// skipped and answers the given default (nothing for calls without a result).
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

#include <type_traits>

namespace ZrPaletteCall {

template <typename Call, typename... Otherwise>
auto onBridge(IZrApParameterManagerESWHost* bridge, Call&& call, Otherwise... otherwise) {
    using Result = std::invoke_result_t<Call&, IZrApParameterManagerESWHost&>;
    if (!bridge)
        return Result(otherwise...);
    return call(*bridge);
}

} // namespace ZrPaletteCall
