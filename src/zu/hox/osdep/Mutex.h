#pragma once

#include "zu/hox/Noncopyable.h"

#include <memory>

struct _RTL_CRITICAL_SECTION;

namespace zu::hox::osdep {

/// The library's one blocking lock. It is re-entrant. Hold it through a `ScopedLock`.
class Mutex : Noncopyable {
public:
    Mutex();
    ~Mutex();

    void lock() noexcept;
    void unlock() noexcept;

private:
    std::unique_ptr<_RTL_CRITICAL_SECTION> section_;
};

class [[nodiscard]] ScopedLock : Noncopyable {
public:
    explicit ScopedLock(Mutex& mutex) noexcept : mutex_(mutex) { mutex_.lock(); }
    ~ScopedLock() { mutex_.unlock(); }

private:
    Mutex& mutex_;
};

} // namespace zu::hox::osdep
