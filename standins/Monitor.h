#pragma once

#include "zu/hox/Noncopyable.h"

#include <cstdint>
#include <mutex>

#include <windows.h>

namespace zu::standins {

/// A lock with one condition. The system's own primitives cost a fraction of the standard library's here, and need no
/// destruction, which matters when the process ends under a running engine.
class Monitor : hox::Noncopyable {
public:
    void lock() noexcept { AcquireSRWLockExclusive(&lock_); }
    void unlock() noexcept { ReleaseSRWLockExclusive(&lock_); }
    void notify() noexcept { WakeAllConditionVariable(&changed_); }

    /// With the lock held. False when nothing was notified in time.
    bool await(auto condition, std::uint32_t milliseconds = INFINITE) {
        while (!condition()) {
            if (!SleepConditionVariableSRW(&changed_, &lock_, milliseconds, 0)) return condition();
        }
        return true;
    }

    /// Makes a change under the lock and tells those who wait.
    void change(auto action) {
        const std::lock_guard guard(*this);
        action();
        notify();
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
};

} // namespace zu::standins
