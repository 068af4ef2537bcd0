#pragma once

#include "zu/hox/exception/Exception.h"

#include <concepts>

namespace zu::hox {

/// An unsigned integer whose arithmetic raises `OutOfRange` where it would wrap.
template <std::unsigned_integral T>
class SafeInteger {
public:
    constexpr SafeInteger(T value = 0) noexcept : value_(value) {}

    constexpr T value() const noexcept { return value_; }

    friend SafeInteger operator+(SafeInteger a, SafeInteger b) {
        T sum;
        if (__builtin_add_overflow(a.value_, b.value_, &sum)) raise(exception::OutOfRange());
        return sum;
    }

    friend SafeInteger operator*(SafeInteger a, SafeInteger b) {
        T product;
        if (__builtin_mul_overflow(a.value_, b.value_, &product)) raise(exception::OutOfRange());
        return product;
    }

    SafeInteger& operator+=(SafeInteger other) { return *this = *this + other; }
    SafeInteger& operator*=(SafeInteger other) { return *this = *this * other; }

    [[nodiscard]] SafeInteger doubled() const { return *this * T{2}; }
    SafeInteger& doubleInPlace() { return *this = doubled(); }

private:
    T value_;
};

/// Lengths, counts and byte sizes are 32 bits wide throughout the library.
using SafeSize = SafeInteger<std::uint32_t>;

} // namespace zu::hox
