#pragma once

#include <atomic>
#include <cstdint>

namespace zu::hox::osdep {

/// A sequentially consistent counter that wraps at its ends.
class AtomicInt32 {
public:
    constexpr explicit AtomicInt32(std::int32_t value = 0) noexcept : value_(value) {}

    std::int32_t get() const noexcept { return value_.load(); }
    bool greaterThan(std::int32_t operand) const noexcept { return get() > operand; }
    void set(std::int32_t value) noexcept { value_.store(value); }
    void exchange(std::int32_t value) noexcept { value_.exchange(value); }

    /// Both return the new value.
    std::int32_t increment() noexcept { return ++value_; }
    std::int32_t decrement() noexcept { return --value_; }

private:
    std::atomic<std::int32_t> value_;
};

} // namespace zu::hox::osdep
