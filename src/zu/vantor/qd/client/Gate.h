#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/Thread.h"

#include <atomic>
#include <cstdint>

namespace zu::vantor::qd {

/// Counts the threads that are using something, so that its owner can turn newcomers away and wait for the rest.
/// Passing through takes no lock, and a thread may hold several passes.
class Gate : hox::Noncopyable {
    static void leave(Gate* gate) noexcept { --gate->state_; }

public:
    using Pass = hox::Owned<Gate*, leave>;
    enum class Start { Open, Closed };

    explicit Gate(Start start = Start::Open) noexcept : state_(start == Start::Open ? 0 : closedBit) {}

    /// Null when the gate is closed.
    [[nodiscard]] Pass enter() noexcept {
        const bool closed = state_++ & closedBit;
        Pass pass(this);
        if (closed) pass.reset();
        return pass;
    }

    void open() noexcept { state_ &= ~closedBit; }
    void close() noexcept { state_ |= closedBit; }

    /// Returns once every pass is given back, so the caller must hold none.
    void closeAndWait() noexcept {
        close();
        // Waiting is rare, and polling lets the gate be freed the moment that the last thread has left.
        while (state_ != closedBit) hox::osdep::Sleep(1);
    }

private:
    static constexpr std::uint32_t closedBit = 0x80000000;

    std::atomic<std::uint32_t> state_;
};

} // namespace zu::vantor::qd
