#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/RefCounted.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/StringBase.h"

#include <atomic>
#include <cstdint>

namespace zu::hox::osdep {

/// Only `OwnThread` differs: the others all use the system's multimedia timer.
enum class IntervalTimerMode : std::uint32_t { Default = 0, OwnThread = 1, LowLevel = 2, Multimedia = 3 };

/// Calls `tick` periodically, on another thread. One owning thread starts and stops it, never from within `tick`.
/// A subclass calls `stop` in its own destructor.
///
/// A timer with its own thread ticks at once and then keeps to a fixed schedule, skipping the periods that it missed.
class IntervalTimer : Noncopyable {
public:
    /// `name` names the timer's own thread. Raises `InvalidArgument2` for an unknown mode, and for an interval below
    /// 1 ms on its own thread or below 10 ms otherwise.
    IntervalTimer(std::uint32_t intervalMilliseconds, IntervalTimerMode mode, const char* name = nullptr);
    virtual ~IntervalTimer() = default;

    /// Does nothing while it runs. Raises `WinError`.
    void start();

    /// No tick runs once it has returned. On a timer with its own thread, that may take a whole interval.
    void stop() noexcept;

    bool isRunning() const noexcept { return engine_ != nullptr; }

    /// How many periods the timer's own thread has skipped.
    std::uint32_t overrunCount() const noexcept { return overruns_; }

protected:
    /// Gets the time since the previous tick. There is nobody to catch an exception from here, so none may leave.
    virtual void tick(std::uint32_t elapsedMicroseconds) noexcept = 0;

private:
    class MultimediaTimer;
    class PeriodicThread;

    std::uint32_t now(std::uint32_t unitNanoseconds) const noexcept;
    /// The microseconds since the previous call.
    std::uint32_t lap() noexcept;

    std::uint64_t frequency_;
    std::uint32_t interval_;
    std::uint32_t lastTick_ = 0;
    std::atomic<std::uint32_t> overruns_ = 0;
    String name_;
    bool lowLevel_;
    /// Ticks for as long as it lives.
    ScopedPtr<Interface> engine_;
};

} // namespace zu::hox::osdep
