// ZrApParameterManagerESWImp.h - the palette bridge's private implementation.
//
// Holds the installed palette host and the registered event sinks, neither owned,
// and the one forwarding rule of the bridge: read the host at the moment of the
// call, pass the call on unchanged when there is one, otherwise answer the
// operation's fixed default. A process-wide singleton, never destroyed.
#pragma once

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>

#include <functional>
#include <set>
#include <type_traits>
#include <utility>

// The default of an operation that answers nothing.
struct ZrNoPaletteAnswer {};
inline constexpr ZrNoPaletteAnswer kNoPaletteAnswer{};

class ZrApParameterManagerESWImp {
public:
    static ZrApParameterManagerESWImp* instance();

    virtual ZrParameterFilter* getCurrentFilter() const;
    virtual ~ZrApParameterManagerESWImp();

    IZrApParameterManagerESWHost* host() const { return mpHost; }
    void setHost(IZrApParameterManagerESWHost* host) { mpHost = host; }

    void addEvent(IZrApParameterManagerESWHostEvents* sink) { mEvents.insert(sink); }
    void removeEvent(IZrApParameterManagerESWHostEvents* sink) { mEvents.erase(sink); }
    bool holdsEvent(IZrApParameterManagerESWHostEvents* sink) const {
        return mEvents.count(sink) != 0;
    }

    // Calls `operation` on the installed host with `args` and answers its result,
    // or answers `fallback` (kNoPaletteAnswer for operations without a result)
    // when no host is installed.
    template <typename Operation, typename Fallback, typename... Args>
    auto forward(Operation operation, Fallback fallback, Args&&... args) const {
        using Result = std::invoke_result_t<Operation, IZrApParameterManagerESWHost*, Args...>;
        if (IZrApParameterManagerESWHost* host = mpHost)
            return std::invoke(operation, host, std::forward<Args>(args)...);
        return static_cast<Result>(fallback);
    }

private:
    ZrApParameterManagerESWImp() = default;
    ZrApParameterManagerESWImp(const ZrApParameterManagerESWImp&) = delete;
    ZrApParameterManagerESWImp& operator=(const ZrApParameterManagerESWImp&) = delete;

    IZrApParameterManagerESWHost* mpHost = nullptr;
    std::set<IZrApParameterManagerESWHostEvents*> mEvents;
};
