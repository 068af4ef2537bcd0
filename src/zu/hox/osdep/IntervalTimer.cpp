#include "zu/hox/osdep/IntervalTimer.h"

#include "zu/hox/osdep/CallQPC.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/Thread.h"

#include <algorithm>

#include <windows.h>

#include <mmsystem.h>

namespace zu::hox::osdep {
namespace {

constexpr std::uint32_t microsecond = 1'000;
constexpr std::uint32_t millisecond = 1'000'000;

/// In milliseconds, and also the multimedia timer's shortest interval.
constexpr std::uint32_t multimediaResolution = 10;

/// Keeps the system's clock at that resolution.
struct ClockResolution : Noncopyable {
    ClockResolution() { timeBeginPeriod(multimediaResolution); }
    ~ClockResolution() { timeEndPeriod(multimediaResolution); }
};

} // namespace

class IntervalTimer::MultimediaTimer : public Interface {
public:
    explicit MultimediaTimer(IntervalTimer& timer)
        : id_(timeSetEvent(timer.interval_, multimediaResolution, onEvent, reinterpret_cast<DWORD_PTR>(&timer),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS)) {
        if (id_ == 0) raise(WinError());
    }

    ~MultimediaTimer() override { timeKillEvent(id_); }

private:
    static void CALLBACK onEvent(UINT, UINT, DWORD_PTR context, DWORD_PTR, DWORD_PTR) {
        auto& timer = *reinterpret_cast<IntervalTimer*>(context);
        timer.tick(timer.lap());
    }

    ClockResolution resolution_;
    MMRESULT id_;
};

class IntervalTimer::PeriodicThread final : public Interface, Thread {
public:
    explicit PeriodicThread(IntervalTimer& timer) : timer_(timer) {
        start(timer.name_.empty() ? "Unnamed zu::hox::osdep::IntervalTimer" : timer.name_.c_str());
    }

    ~PeriodicThread() override {
        running_ = false;
        join();
    }

private:
    std::uint32_t run() noexcept override {
        const std::uint32_t interval = timer_.interval_;
        std::uint32_t due = timer_.now(millisecond);
        timer_.lap();
        for (std::uint32_t elapsed = interval * (millisecond / microsecond); running_; elapsed = timer_.lap()) {
            timer_.tick(elapsed);
            const std::uint32_t now = timer_.now(millisecond);
            const std::uint32_t missed = std::max(static_cast<std::int32_t>(now - due), 0) / interval;
            timer_.overruns_ += missed;
            due += (missed + 1) * interval;
            Sleep(due - now);
        }
        return 0;
    }

    IntervalTimer& timer_;
    std::atomic<bool> running_ = true;
};

IntervalTimer::IntervalTimer(std::uint32_t intervalMilliseconds, IntervalTimerMode mode, const char* name)
    : frequency_(GetQPCFrequency()), interval_(intervalMilliseconds), name_(name),
      lowLevel_(mode != IntervalTimerMode::OwnThread) {
    if (mode > IntervalTimerMode::Multimedia) raise(exception::InvalidArgument2("Invalid IntervalTimerMode"));
    if (interval_ < (lowLevel_ ? multimediaResolution : 1)) {
        raise(exception::InvalidArgument2(
            "interval cannot be less than 10 milliseconds for low-level and 1 millisecond for thread/sleep"));
    }
}

void IntervalTimer::start() {
    if (isRunning()) return;
    // From here on only the engine's thread touches the time of the last tick.
    lap();
    if (lowLevel_) {
        engine_ = std::make_unique<MultimediaTimer>(*this);
    } else {
        engine_ = std::make_unique<PeriodicThread>(*this);
    }
}

void IntervalTimer::stop() noexcept {
    engine_.reset();
}

std::uint32_t IntervalTimer::now(std::uint32_t unitNanoseconds) const noexcept {
    return static_cast<std::uint32_t>(CallQPC(frequency_, unitNanoseconds));
}

std::uint32_t IntervalTimer::lap() noexcept {
    const std::uint32_t previous = std::exchange(lastTick_, now(microsecond));
    return lastTick_ - previous;
}

} // namespace zu::hox::osdep
