#pragma once

#include "zu/hox/exception/Exception.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace zu::hox {

/// Converts between integer types; raises `OutOfRange` for a value that `Target` cannot hold.
template <std::integral Target>
Target NumericCast(std::integral auto value) {
    if (!std::in_range<Target>(value)) raise(exception::OutOfRange());
    return static_cast<Target>(value);
}

/// Truncates towards zero, with the result that x64 code gives where C++ leaves it undefined: the value goes through
/// a signed integer (32 bits wide for a signed `Target` of up to that width, else 64), which takes its most negative
/// value for NaN and for anything out of its range, and `Target` keeps the low bits. Unsigned 64-bit is exact up to
/// 2^64.
template <std::integral Target>
constexpr Target floatToInteger(double value) noexcept {
    if constexpr (std::same_as<Target, std::uint64_t>) {
        if (value >= 0x1p63 && value < 0x1p64) return static_cast<Target>(value);
    }
    constexpr bool isNarrowSigned = std::signed_integral<Target> && sizeof(Target) <= sizeof(std::int32_t);
    using Signed = std::conditional_t<isNarrowSigned, std::int32_t, std::int64_t>;
    constexpr Signed lowest = std::numeric_limits<Signed>::min();
    const bool fits = value >= static_cast<double>(lowest) && value < -static_cast<double>(lowest);
    return static_cast<Target>(fits ? static_cast<Signed>(value) : lowest);
}

} // namespace zu::hox
