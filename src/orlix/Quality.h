#pragma once

#include <cstdint>

/// The bits of the stack's quality word that have a rule of their own.
namespace orlix::quality {

inline constexpr std::uint64_t unavailable = 0x20;
inline constexpr std::uint64_t noValue = 0x40;
inline constexpr std::uint64_t notYetKnown = 0x20000;
inline constexpr std::uint64_t disconnected = 0x200000;
inline constexpr std::uint64_t valueFailure = 0x1000000;
inline constexpr std::uint64_t serverOverflow = 0x100000000;
inline constexpr std::uint64_t readOverflow = 0x200000000;

} // namespace orlix::quality

// The stack's own two verdicts on a quality. Neither is the other's negation.
namespace oru {

constexpr bool isGoodQuality(std::uint64_t quality) noexcept {
    constexpr std::uint64_t harmlessBits = 0x1F20000F00;
    return (quality & ~harmlessBits) == 0;
}

constexpr bool isBadQuality(std::uint64_t quality, std::int32_t status) noexcept {
    constexpr std::uint64_t lowestBad = 0x2000000000;
    return quality >= lowestBad || status < 0;
}

} // namespace oru
