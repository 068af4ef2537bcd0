/*
 * Converts Windows file times, among them the current time, to `AbsTime` by moving the origin to
 * 1904.
 */
#include "zu/hox/osdep/SystemTime.h"

#include <bit>

#include <windows.h>
#undef GetCurrentTime

namespace zu::hox::osdep {

AbsTime FileTimeToTimestamp(std::uint64_t fileTime) noexcept {
    constexpr std::uint64_t fileTimeOf1904 = 95'616'288'000'000'000;
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    // An earlier time wraps in the subtraction and turns negative in the cast. Quotient and
    // remainder then share the sign: -15'000'000 ticks give -1 and -0.5 seconds.
    const auto ticks = static_cast<std::int64_t>(fileTime - fileTimeOf1904);
    return AbsTime::fromDoubles(static_cast<double>(ticks / ticksPerSecond),
                                static_cast<double>(ticks % ticksPerSecond) / ticksPerSecond);
}

AbsTime GetCurrentTime() noexcept {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return FileTimeToTimestamp(std::bit_cast<std::uint64_t>(now));
}

} // namespace zu::hox::osdep
