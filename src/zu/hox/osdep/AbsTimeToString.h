#pragma once

#include "zu/hox/AbsTime.h"
#include "zu/hox/StringBase.h"

namespace zu::hox::osdep {

enum class TimeZone : std::uint32_t {
    Utc = 0,
    /// With the offset that held at the time; as `LocalByFileTime` for dates that the C run-time does not reach.
    Local = 1,
    /// With the offset that holds now.
    LocalByFileTime = 2,
};

enum class FractionSeparator : std::uint32_t { User = 0, Point = 1, Comma = 2 };

struct TimeTextFormat {
    /// `strftime` patterns. Null is the user's own, and an empty pattern leaves that half out.
    const wchar_t* datePattern = nullptr;
    const wchar_t* timePattern = nullptr;
    /// At most 3. They follow every seconds field of the time pattern.
    std::uint32_t fractionDigits = 0;
    TimeZone zone = TimeZone::Local;
    bool timeFirst = false;
    /// Follows the time pattern after a space.
    const wchar_t* suffix = nullptr;
    FractionSeparator separator = FractionSeparator::User;
};

/// A time as text for people; empty for `AbsTime::invalid`, and where the text would exceed 511 bytes.
/// Raises `OutOfRange` outside the years 1601 to 9999, `InvalidArgument` for too many digits, and `WinError`.
WString AbsTimeToString(const AbsTime& time, const TimeTextFormat& format = {});

/// Counts from 0; `day` and `month` count from 1.
std::int32_t dayOfYear(std::uint16_t day, std::uint16_t month, std::uint16_t year) noexcept;

} // namespace zu::hox::osdep
