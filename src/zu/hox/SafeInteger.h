#pragma once

#include "zu/hox/NumericCast.h"

#include <concepts>

namespace zu::hox {

/// An unsigned integer whose construction and arithmetic raise `OutOfRange` where they would wrap.
template <std::unsigned_integral T>
class SafeInteger {
public:
    SafeInteger() = default;
    SafeInteger(std::integral auto value) : value_(NumericCast<T>(value)) {}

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
    T value_ = 0;
};

/// Lengths, counts and byte sizes are 32 bits wide throughout the library.
using SafeSize = SafeInteger<std::uint32_t>;

} // namespace zu::hox
