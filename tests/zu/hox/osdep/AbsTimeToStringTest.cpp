#include "zu/hox/osdep/AbsTimeToString.h"

#include "tests/support/Expect.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/LocaleFormats.h"

#include <cstdlib>
#include <ctime>

namespace zu::hox::osdep {
namespace {

/// 2004-12-31 23:59:59 UTC.
constexpr std::int64_t yearsEnd = 3'187'382'399;
constexpr TimeTextFormat iso{.datePattern = L"%Y-%m-%d",
                             .timePattern = L"%H:%M:%S",
                             .zone = TimeZone::Utc,
                             .separator = FractionSeparator::Point};

std::string textOf(AbsTime time, const TimeTextFormat& format) {
    return String(AbsTimeToString(time, format)).c_str();
}

TEST(TimeText, TranslatesPictures) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"d/M/yyyy", L"%#d/%#m/%Y"},
        {L"HH:mm:ss tt", L"%H:%M:%S %p"},
        {L"dddd, MMMM dd, yyyy", L"%A, %B %d, %Y"},
        {L"H h hh m s t ddd MM MMM y yy", L"%#H %#I %I %#M %#S %p %a %m %b %#y %y"},
        {L"H'h'mm''", L"%#Hh%M"},
        {L"d 'de MM", L"%#d de MM"},
        {L"gg-yyy-HHH-xx", L"---xx"},
        {L"HH%mm'%d'", L"%H%%%M%%d"},
    };
    for (const auto& [picture, pattern] : cases) EXPECT_EQ(pictureToStrftime(picture).view(), pattern);

    const WString percent = pictureToStrftime(L"HH'%'%S");
    EXPECT_EQ(textOf(AbsTime::fromSeconds(yearsEnd),
                     {.datePattern = L"", .timePattern = percent.c_str(), .zone = TimeZone::Utc}),
              "23%%S");
}

TEST(TimeText, RoundsTheFractionAndCarriesItOnce) {
    const std::tuple<std::uint64_t, std::uint32_t, std::string_view> cases[] = {
        {AbsTime::fromDouble(0.0074).fraction, 3, "2004-12-31 23:59:59.007"},
        {AbsTime::fromDouble(0.26).fraction, 1, "2004-12-31 23:59:59.3"},
        {AbsTime::fromDouble(0.75).fraction, 0, "2004-12-31 23:59:59"},
        {AbsTime::fromDouble(0.9996).fraction, 3, "2005-01-01 00:00:00.000"},
        {AbsTime::fromDouble(0.99999999).fraction, 2, "2005-01-01 00:00:00.00"},
        {UINT64_MAX, 3, "2005-01-01 00:00:00.000"},
    };
    for (const auto& [fraction, digits, expected] : cases) {
        TimeTextFormat format = iso;
        format.fractionDigits = digits;
        EXPECT_EQ(textOf({fraction, yearsEnd}, format), expected);
    }
}

TEST(TimeText, ArrangesItsHalves) {
    const AbsTime time = AbsTime::fromDoubles(yearsEnd, 0.5);
    TimeTextFormat format{.datePattern = L"%a %j",
                          .timePattern = L"%#S %%S %S",
                          .fractionDigits = 1,
                          .zone = TimeZone::Utc,
                          .timeFirst = true,
                          .suffix = L"UTC",
                          .separator = FractionSeparator::Comma};
    EXPECT_EQ(textOf(time, format), "59,5 %S 59,5 UTC Fri 366");
    format.datePattern = L"";
    EXPECT_EQ(textOf(time, format), "59,5 %S 59,5 UTC");
    format.datePattern = L"%Y";
    format.timePattern = L"";
    EXPECT_EQ(textOf(time, format), "2004");
    EXPECT_EQ(textOf(time, {.fractionDigits = 3, .zone = TimeZone::Utc}), "12/31/2004 11:59:59.500 PM");
    EXPECT_EQ(textOf(AbsTime::invalid, {}), "");
}

TEST(TimeText, ShowsLocalTimeAlsoWhereTheRunTimeCannot) {
    _putenv("TZ=AAA-02");
    _tzset();
    TimeTextFormat format = iso;
    format.zone = TimeZone::Local;
    EXPECT_EQ(textOf(AbsTime::fromDoubles(yearsEnd, 0.75), format), "2005-01-01 02:00:00");
    format.timePattern = L"";
    format.datePattern = L"%Y-%m";
    EXPECT_EQ(textOf(AbsTime::fromSeconds(10 * 86'400), format), "1904-01");
}

TEST(TimeText, RefusesWhatItCannotShow) {
    EXPECT_EQ(textOf(AbsTime::fromSeconds(255'485'145'599), iso), "9999-12-31 23:59:59");
    for (const std::int64_t seconds : {255'485'145'600LL + 86'400, -9'561'628'801LL, 1LL << 57}) {
        EXPECT_THROW(textOf(AbsTime::fromSeconds(seconds), iso), exception::OutOfRange) << seconds;
        EXPECT_THROW(textOf(AbsTime::fromSeconds(seconds), {}), exception::OutOfRange) << seconds;
    }
    EXPECT_THROW(textOf({}, {.fractionDigits = 4}), exception::InvalidArgument);
    EXPECT_EQ(textOf({}, {.datePattern = WString(600, L'x').c_str()}), "");
}

TEST(TimeText, CountsLeapDays) {
    EXPECT_EQ(dayOfYear(1, 3, 2000), 60);
    EXPECT_EQ(dayOfYear(1, 3, 1900), 59);
}

} // namespace
} // namespace zu::hox::osdep
