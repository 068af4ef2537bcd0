#include "zu/hox/AbsTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace zu::hox {
namespace {

using Bits = unsigned __int128;
using SignedBits = __int128;

constexpr int wordBits = 64;
constexpr int valueBits = 128;
constexpr std::uint64_t half = std::uint64_t{1} << (wordBits - 1);

struct UnitScale {
    TimeUnit unit;
    /// Units to the second for the small units, seconds to the unit for the others.
    std::int64_t factor;
    bool belowSecond;
};

constexpr UnitScale unitScales[] = {
    {TimeUnit::Attosecond, 1'000'000'000'000'000'000, true},
    {TimeUnit::Femtosecond, 1'000'000'000'000'000, true},
    {TimeUnit::Picosecond, 1'000'000'000'000, true},
    {TimeUnit::Nanosecond, 1'000'000'000, true},
    {TimeUnit::HundredNanoseconds, 10'000'000, true},
    {TimeUnit::Microsecond, 1'000'000, true},
    {TimeUnit::Millisecond, 1'000, true},
    {TimeUnit::Minute, 60, false},
    {TimeUnit::Hour, 3'600, false},
    {TimeUnit::Day, 86'400, false},
};

struct EpochOffset {
    Epoch epoch;
    std::int64_t secondsUntil1904;
};

constexpr EpochOffset epochOffsets[] = {
    {Epoch::CommonEra, 60'052'752'000},
    {Epoch::FileTime, 9'561'628'800},
    {Epoch::TimeT, -2'082'844'800},
};

Bits bitsOf(AbsTime value) {
    return Bits{static_cast<std::uint64_t>(value.seconds)} << wordBits | value.fraction;
}

AbsTime fromBits(Bits bits) {
    return {static_cast<std::uint64_t>(bits), static_cast<std::int64_t>(bits >> wordBits)};
}

bool isNegative(AbsTime value) {
    return value.seconds < 0;
}

AbsTime negatedIf(bool condition, AbsTime value) {
    if (condition) value.negate();
    return value;
}

AbsTime magnitudeOf(AbsTime value) {
    return negatedIf(isNegative(value), value);
}

void report(TimeStatus* status, TimeStatus error) {
    if (status && *status >= TimeStatus::Success) *status = error;
}

/// Whether `value` goes to the whole number above it, and not to the one in its `seconds`.
bool roundsUp(AbsTime value, Rounding mode, TimeStatus* status) {
    const bool inexact = value.fraction != 0;
    switch (mode) {
    case Rounding::NearestEven: return value.fraction > half || (value.fraction == half && value.seconds % 2 != 0);
    case Rounding::Up: return inexact;
    case Rounding::Down: return false;
    case Rounding::TowardZero: break;
    default: report(status, TimeStatus::InvalidArgument);
    }
    return inexact && isNegative(value);
}

} // namespace

AbsTime AbsTime::fromDouble(double seconds) noexcept {
    constexpr double limit = 0x1p63;
    if (!(std::abs(seconds) < limit)) return std::signbit(seconds) ? smallest : largest;
    return fromBits(static_cast<Bits>(static_cast<SignedBits>(std::ldexp(seconds, wordBits))));
}

AbsTime AbsTime::fromDoubles(double a, double b) noexcept {
    return fromDouble(a) + fromDouble(b);
}

double AbsTime::toDouble() const noexcept {
    // Summed from the lowest part upwards; stored times depend on how that rounds.
    constexpr int partBits = 32;
    const Bits magnitude = bitsOf(magnitudeOf(*this));
    double sum = 0;
    for (int position = 0; position < valueBits; position += partBits) {
        sum += std::ldexp(static_cast<std::uint32_t>(magnitude >> position), position - wordBits);
    }
    return isNegative(*this) ? -sum : sum;
}

AbsTime AbsTime::operator+(const AbsTime& other) const noexcept {
    return fromBits(bitsOf(*this) + bitsOf(other));
}

AbsTime AbsTime::operator-(const AbsTime& other) const noexcept {
    return fromBits(bitsOf(*this) - bitsOf(other));
}

void AbsTime::negate() noexcept {
    *this = AbsTime() - *this;
}

void AbsTime::shift(std::int32_t bits, bool arithmetic) noexcept {
    if (bits < 0) {
        *this = fromBits(bits <= -valueBits ? 0 : bitsOf(*this) << -bits);
        return;
    }
    const Bits fill = arithmetic && isNegative(*this) ? ~Bits{0} : 0;
    *this = fromBits(bits >= valueBits ? fill : ((bitsOf(*this) ^ fill) >> bits) ^ fill);
}

void AbsTime::mulFixed(AbsTime factor) noexcept {
    const Bits high = bitsOf(*this) >> wordBits;
    const Bits factorHigh = bitsOf(factor) >> wordBits;
    const Bits lowest = (Bits{fraction} * factor.fraction + half) >> wordBits;
    *this = fromBits((high * factorHigh << wordBits) + high * factor.fraction + fraction * factorHigh + lowest);
}

void AbsTime::mulFixedSigned(AbsTime factor) noexcept {
    AbsTime product = magnitudeOf(*this);
    product.mulFixed(magnitudeOf(factor));
    *this = negatedIf(isNegative(*this) != isNegative(factor), product);
}

AbsTime AbsTime::divFixed(AbsTime divisor, AbsTime* remainder) const noexcept {
    const Bits by = bitsOf(divisor);
    if (by == 0) std::abort();
    Bits quotient = bitsOf(*this) / by;
    Bits rest = bitsOf(*this) % by;
    for (int bit = 0; bit < wordBits; ++bit) {
        // Twice the rest may need 129 bits, so it is compared without being formed.
        const bool fits = rest >= by - rest;
        rest = fits ? rest - (by - rest) : rest * 2;
        quotient = quotient * 2 + fits;
    }
    if (remainder) {
        divisor.mulFixed(fromBits(quotient));
        *remainder = *this - divisor;
    }
    return fromBits(quotient);
}

AbsTime AbsTime::divFixedSigned(AbsTime divisor, AbsTime* remainder) const noexcept {
    const bool negative = isNegative(*this);
    const AbsTime quotient = magnitudeOf(*this).divFixed(magnitudeOf(divisor), remainder);
    if (remainder && negative) remainder->negate();
    return negatedIf(negative != isNegative(divisor), quotient);
}

void AbsTime::convertUnit(UnitConversion direction, TimeUnit unit, TimeStatus* status) noexcept {
    if (unit == TimeUnit::Second) return;
    const auto scale = std::ranges::find(unitScales, unit, &UnitScale::unit);
    if (scale == std::end(unitScales)) return report(status, TimeStatus::InvalidArgument);

    if (scale->belowSecond == (direction == UnitConversion::ToSeconds)) {
        *this = divFixedSigned(fromSeconds(scale->factor));
        return;
    }
    // A product can wrap without changing its sign.
    if (__builtin_mul_overflow_p(static_cast<SignedBits>(bitsOf(*this)), scale->factor, SignedBits())) {
        report(status, TimeStatus::Overflow);
    }
    mulFixedSigned(fromSeconds(scale->factor));
}

void AbsTime::roundToInteger(Rounding mode, AbsTime upper, AbsTime lower, TimeStatus* status) noexcept {
    const bool wrapped = __builtin_add_overflow(seconds, roundsUp(*this, mode, status) ? 1 : 0, &seconds);
    fraction = 0;
    if (wrapped || *this > upper || *this < lower) report(status, TimeStatus::Overflow);
}

std::int64_t AbsTime::toUnitCount(TimeUnit unit, Rounding mode, TimeStatus* status) const noexcept {
    AbsTime count = *this;
    count.convertUnit(UnitConversion::FromSeconds, unit, status);
    count.roundToInteger(mode, fromSeconds(largest.seconds), smallest, status);
    return count.seconds;
}

std::int64_t AbsTime::toEpochCount(Epoch epoch, TimeUnit unit, Rounding mode, TimeStatus* status) const noexcept {
    AbsTime sinceEpoch = *this;
    const auto offset = std::ranges::find(epochOffsets, epoch, &EpochOffset::epoch);
    if (offset == std::end(epochOffsets)) {
        report(status, TimeStatus::InvalidArgument);
    } else if (__builtin_add_overflow(seconds, offset->secondsUntil1904, &sinceEpoch.seconds)) {
        report(status, TimeStatus::Overflow);
    }
    return sinceEpoch.toUnitCount(unit, mode, status);
}

std::int64_t AbsTime::toTimeT(bool round) const noexcept {
    return toEpochCount(Epoch::TimeT, TimeUnit::Second, round ? Rounding::NearestEven : Rounding::TowardZero);
}

AbsTime AbsTime::fractionBelowUnit(TimeUnit unit, TimeStatus* status) const noexcept {
    if (unit == TimeUnit::Second) return {fraction, 0};
    AbsTime wholeUnits = fromSeconds(toUnitCount(unit, Rounding::TowardZero, status));
    wholeUnits.convertUnit(UnitConversion::ToSeconds, unit, status);
    return *this - wholeUnits;
}

double AbsTime::fractionalSeconds() const noexcept {
    const double part = fractionBelowUnit(TimeUnit::Second).toDouble();
    return isClearlyBelowOne(part) ? part : 0.0;
}

bool isClearlyBelowOne(double x) noexcept {
    return x < 1.0 && std::abs(x - 1.0) > std::numeric_limits<double>::epsilon() * std::max(std::abs(x), 1.0);
}

} // namespace zu::hox
