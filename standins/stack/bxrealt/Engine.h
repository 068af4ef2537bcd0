#pragma once

#include "standins/stack/CallResult.h"
#include "standins/stack/Counted.h"
#include "standins/stack/bxrealt/Control.h"
#include "standins/stack/bxrealt/Variable.h"

#include <array>
#include <atomic>
#include <map>
#include <set>

namespace zu::standins::engine {

/// What all sessions share. `monitor` guards what is not atomic, and is taken before the lock of a variable or of an
/// event thread.
struct Engine {
    static Engine& instance();

    Variable& variable(std::wstring_view path);

    /// Does the work of one call from outside, as far as the controls allow, and turns an exception into a result.
    std::int32_t serve(Call call, auto work) noexcept {
        CallControl& control = controlOf(call);
        if (control.held) waitWhileHeld(control);
        if (const std::int32_t failure = control.failure) return failure;
        return callResult(work);
    }

    struct CallControl {
        std::atomic<std::int32_t> failure = 0;
        std::atomic<bool> held = false;
    };

    CallControl& controlOf(Call call) { return calls[static_cast<std::size_t>(call)]; }
    void waitWhileHeld(const CallControl& control);
    bool hasUnsentWrites();

    Monitor monitor;
    std::map<std::wstring, Variable> variables;
    std::set<std::shared_ptr<EventThread>> eventThreads;
    std::wstring lastPath;
    orlix::IOrlixRealTimeReceiver* lastReceiver = nullptr;
    bool eventsPaused = false;

    std::array<CallControl, static_cast<std::size_t>(Call::Flush) + 1> calls;
    std::atomic<int> heldCalls = 0;
    std::atomic<int> liveItems = 0;
    std::atomic<bool> sendingPaused = false;
    std::atomic<bool> eventsEarly = false;
};

} // namespace zu::standins::engine
