#include "zu/hox/osdep/AbsTimeToString.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/osdep/IntegerToString.h"
#include "zu/hox/osdep/LocaleFormats.h"

#include <array>
#include <bit>
#include <chrono>
#include <ctime>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

/// The steps to a second, by the number of fraction digits.
constexpr std::uint32_t fractionSteps[] = {1, 10, 100, 1000};
constexpr std::size_t textSize = 512;
constexpr int lastYear = 9999;
constexpr int tmYearBase = 1900;

WString separatorText(FractionSeparator separator) {
    switch (separator) {
    case FractionSeparator::Point: return L".";
    case FractionSeparator::Comma: return L",";
    default: return decimalSeparator();
    }
}

/// Takes the rounded fraction out of `time` and returns its digits. Only whole seconds stay, so that nothing later can
/// round the same fraction up a second time.
WString takeFraction(AbsTime& time, std::uint32_t digits) {
    const std::uint32_t steps = fractionSteps[digits];
    const auto count = floatToInteger<std::uint32_t>(time.fractionBelowUnit(TimeUnit::Second).toDouble() * steps + 0.5);
    time = AbsTime::fromSeconds(time.seconds) + AbsTime::fromSeconds(count / steps);
    const WString number = IntegerToString(count % steps);
    return WString(digits - number.length(), L'0') + number;
}

WString insertFraction(std::wstring_view pattern, const WString& fraction) {
    WString result;
    while (!pattern.empty()) {
        const std::size_t length = pattern.starts_with(L"%#") ? 3 : pattern.starts_with(L'%') ? 2 : 1;
        const std::wstring_view field = pattern.substr(0, length);
        result.append(field);
        if (field == L"%S" || field == L"%#S") result.append(fraction);
        pattern.remove_prefix(field.size());
    }
    return result;
}

WString joined(const WString& first, const WString& second) {
    return first.empty() || second.empty() ? first + second : first + L' ' + second;
}

std::tm fieldsByFileTime(const AbsTime& time, bool local) {
    TimeStatus status = TimeStatus::Success;
    const auto ticks = time.toEpochCount(Epoch::FileTime, TimeUnit::HundredNanoseconds, Rounding::NearestEven, &status);
    if (status != TimeStatus::Success || ticks < 0) raise(exception::OutOfRange());

    const auto utc = std::bit_cast<FILETIME>(ticks);
    FILETIME shown = utc;
    if (local && !FileTimeToLocalFileTime(&utc, &shown)) raise(exception::OutOfRange());
    SYSTEMTIME fields;
    if (!FileTimeToSystemTime(&shown, &fields) || fields.wYear > lastYear) raise(exception::OutOfRange());
    return {.tm_sec = fields.wSecond,
            .tm_min = fields.wMinute,
            .tm_hour = fields.wHour,
            .tm_mday = fields.wDay,
            .tm_mon = fields.wMonth - 1,
            .tm_year = fields.wYear - tmYearBase,
            .tm_wday = fields.wDayOfWeek,
            .tm_yday = dayOfYear(fields.wDay, fields.wMonth, fields.wYear),
            .tm_isdst = -1};
}

std::tm calendarFields(const AbsTime& time, const TimeTextFormat& format) {
    if (format.zone != TimeZone::Utc && format.zone != TimeZone::LocalByFileTime) {
        const __time64_t seconds = time.toTimeT(format.fractionDigits == 0);
        if (const std::tm* fields = _localtime64(&seconds)) return *fields;
    }
    return fieldsByFileTime(time, format.zone != TimeZone::Utc);
}

} // namespace

WString AbsTimeToString(const AbsTime& time, const TimeTextFormat& format) {
    if (format.fractionDigits >= std::size(fractionSteps)) raise(exception::InvalidArgument());
    if (time == AbsTime::invalid) return {};

    const WString datePattern = format.datePattern ? format.datePattern : GetSystemDateFormat();
    WString timePattern = format.timePattern ? format.timePattern : GetSystemTimeFormat();
    AbsTime shown = time;
    if (!timePattern.empty()) {
        timePattern = joined(timePattern, format.suffix);
        if (format.fractionDigits > 0) {
            const WString fraction = separatorText(format.separator) + takeFraction(shown, format.fractionDigits);
            timePattern = insertFraction(timePattern.view(), fraction);
        }
    }
    const String pattern(format.timeFirst ? joined(timePattern, datePattern) : joined(datePattern, timePattern));

    const std::tm fields = calendarFields(shown, format);
    std::array<char, textSize> text;
    return WString(std::string_view(text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &fields)));
}

std::int32_t dayOfYear(std::uint16_t day, std::uint16_t month, std::uint16_t year) noexcept {
    using namespace std::chrono;
    const std::chrono::year inYear(year);
    return static_cast<std::int32_t>((sys_days(inYear / month / day) - sys_days(inYear / January / 1)).count());
}

} // namespace zu::hox::osdep
