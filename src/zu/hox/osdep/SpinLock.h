#pragma once

#include "zu/hox/Noncopyable.h"

#include <atomic>
#include <cstdint>

namespace zu::hox::osdep {

/// Holds a lock word for one scope, for short one-time work. The word needs no construction at run time, so it can be
/// a static of the code that it guards. It is not re-entrant; a waiter sleeps a little longer after each attempt.
class [[nodiscard]] SpinLock : Noncopyable {
public:
    using Word = std::atomic<std::int32_t>;

    explicit SpinLock(Word& word) noexcept;
    ~SpinLock();

private:
    Word& word_;
};

} // namespace zu::hox::osdep
