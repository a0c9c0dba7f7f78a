// ZrScopeGuard.h - undo work when an exception leaves a scope.
//
// Plug-in code may throw from any hook, reactor or palette call, and any
// allocation may fail. An operation that has half done something (a lock taken,
// an entry listed, a change announced) holds a guard whose action settles it:
// release() runs the action on the normal path, where its exceptions reach the
// caller; a guard that is left unreleased runs it from its destructor, where an
// exception of the action is dropped so that the first one goes on. Internal to
// the framework.
#pragma once

#include <utility>

template <typename Action> class ZrScopeGuard {
public:
    explicit ZrScopeGuard(Action action) : mAction(std::move(action)) {}
    ~ZrScopeGuard() {
        if (!mArmed)
            return;
        try {
            mAction();
        } catch (...) { // the exception that left the scope is the one to report
        }
    }
    ZrScopeGuard(const ZrScopeGuard&) = delete;
    ZrScopeGuard& operator=(const ZrScopeGuard&) = delete;

    // Runs the action now, on the normal path.
    void release() {
        mArmed = false;
        mAction();
    }
    // Forgets the action: the work it would undo is complete.
    void dismiss() { mArmed = false; }

private:
    Action mAction;
    bool mArmed = true;
};
