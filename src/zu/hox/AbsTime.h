#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

namespace zu::hox {

enum class TimeUnit : std::uint32_t {
    Attosecond = 0x36CAD7B7,
    Femtosecond = 0x36CAD7BA,
    Picosecond = 0x36CAD7BD,
    Nanosecond = 0x36CAD7C0,
    HundredNanoseconds = 0x36CAD7C2,
    Microsecond = 0x36CAD7C3,
    Millisecond = 0x36CAD7C6,
    Second = 0x36CAD7C9,
    Minute = 0x36CAD7CB,
    Hour = 0x36CAD7CD,
    Day = 0x36CAD7CF,
};

/// The year on whose first of January a count begins.
enum class Epoch : std::uint32_t { CommonEra = 1, FileTime = 1601, TimeT = 1970 };

enum class Rounding : std::uint32_t { NearestEven = 1, TowardZero = 2, Up = 3, Down = 4 };

enum class UnitConversion : std::uint32_t { ToSeconds = 1, FromSeconds = 2 };

/// What a chain of time operations came to. An operation never overwrites an error.
enum class TimeStatus : std::int32_t {
    Success = 0,
    /// An unknown unit, epoch or rounding.
    InvalidArgument = -50003,
    Overflow = -50175,
};

/// A time stamp or a span: seconds since 1904-01-01 00:00:00 UTC, as a signed 64.64 fixed-point number.
/// Arithmetic wraps. Nothing throws; `status` may be null where the caller does not care.
struct AbsTime {
    /// In units of 2^-64 s. It counts upwards from `seconds`, also before the epoch.
    std::uint64_t fraction = 0;
    std::int64_t seconds = 0;

    static const AbsTime largest;
    static const AbsTime smallest;
    /// The absence of a time; the same value as `smallest`.
    static const AbsTime invalid;

    static constexpr AbsTime fromSeconds(std::int64_t seconds) noexcept { return {0, seconds}; }
    /// Exact, but for truncation towards zero. What does not fit, NaN included, saturates by its sign.
    static AbsTime fromDouble(double seconds) noexcept;
    /// The sum of two doubles, which keeps the precision that adding them first would lose.
    static AbsTime fromDoubles(double a, double b) noexcept;
    double toDouble() const noexcept;

    bool operator==(const AbsTime&) const = default;
    constexpr std::strong_ordering operator<=>(const AbsTime& other) const noexcept {
        return seconds != other.seconds ? seconds <=> other.seconds : fraction <=> other.fraction;
    }
    AbsTime operator+(const AbsTime& other) const noexcept;
    AbsTime operator-(const AbsTime& other) const noexcept;

    void negate() noexcept;
    /// Towards the low end for positive `bits`, filling with the sign if `arithmetic`; else towards the high end.
    void shift(std::int32_t bits, bool arithmetic) noexcept;

    /// The product of the magnitudes is rounded half up. `mulFixed` takes both operands as unsigned.
    void mulFixed(AbsTime factor) noexcept;
    void mulFixedSigned(AbsTime factor) noexcept;

    /// The quotient is truncated, and the remainder has the dividend's sign. `divFixed` takes both operands as
    /// unsigned. A zero divisor ends the process.
    AbsTime divFixed(AbsTime divisor, AbsTime* remainder = nullptr) const noexcept;
    AbsTime divFixedSigned(AbsTime divisor, AbsTime* remainder = nullptr) const noexcept;

    /// Turns a count of `unit` into seconds or back. An unknown unit changes nothing.
    void convertUnit(UnitConversion direction, TimeUnit unit, TimeStatus* status = nullptr) noexcept;
    /// Clears the fraction; a result outside the bounds is an overflow. An unknown rounding truncates.
    void roundToInteger(Rounding mode, AbsTime upper, AbsTime lower, TimeStatus* status = nullptr) noexcept;

    std::int64_t toUnitCount(TimeUnit unit, Rounding mode, TimeStatus* status = nullptr) const noexcept;
    std::int64_t toEpochCount(Epoch epoch, TimeUnit unit, Rounding mode, TimeStatus* status = nullptr) const noexcept;
    /// Seconds since 1970, rounded to the nearest or else truncated.
    std::int64_t toTimeT(bool round) const noexcept;

    /// What is left without the whole units: for seconds never negative, for other units with the sign of the time.
    AbsTime fractionBelowUnit(TimeUnit unit, TimeStatus* status = nullptr) const noexcept;
    /// The fraction of the second, or 0 where a double cannot tell it from 1.
    double fractionalSeconds() const noexcept;
};

inline constexpr AbsTime AbsTime::largest{UINT64_MAX, INT64_MAX};
inline constexpr AbsTime AbsTime::smallest{0, INT64_MIN};
inline constexpr AbsTime AbsTime::invalid = smallest;

static_assert(sizeof(AbsTime) == 16 && alignof(AbsTime) == 8 && offsetof(AbsTime, seconds) == 8);

/// The same representation where it is a number and not a time.
using Int128 = AbsTime;

/// Whether `x` lies below 1 by more than a rounding error.
bool isClearlyBelowOne(double x) noexcept;

} // namespace zu::hox
