#include "zu/hox/AbsTime.h"

#include "zu/hox/osdep/SystemTime.h"

#include <array>
#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

constexpr std::uint64_t quarter = 1ULL << 62;

AbsTime of(double seconds) {
    return AbsTime::fromDouble(seconds);
}

TEST(AbsTime, ConvertsDoublesExactlyAndSaturates) {
    const std::pair<double, AbsTime> cases[] = {{-0.25, {3 * quarter, -1}},
                                                {4e9 + 0.5, {2 * quarter, 4'000'000'000}},
                                                {0x1p-64, {1, 0}},
                                                {-0x1p63, {0, INT64_MIN}}};
    for (const auto& [number, time] : cases) {
        EXPECT_EQ(of(number), time) << number;
        EXPECT_EQ(time.toDouble(), number);
    }
    EXPECT_EQ(of(1e-30), AbsTime());
    EXPECT_EQ(of(-1e-30), AbsTime());
    for (const double huge : {double{NAN}, double{INFINITY}, 0x1p63}) {
        EXPECT_EQ(of(huge), (AbsTime{UINT64_MAX, INT64_MAX}));
        EXPECT_EQ(of(-huge), AbsTime::invalid);
    }
    EXPECT_EQ(AbsTime::fromDoubles(0x1p60, -0x1p-64), (AbsTime{UINT64_MAX, (1LL << 60) - 1}));
    EXPECT_LT(of(-0.75), of(-0.25));
    EXPECT_LT(of(0.75), of(1.25));
}

TEST(AbsTime, ReadsFileTimesAndTheClock) {
    EXPECT_EQ(osdep::FileTimeToTimestamp(95'616'288'000'000'000), AbsTime());
    EXPECT_EQ(osdep::FileTimeToTimestamp(95'616'288'005'000'000), of(0.5));
    EXPECT_EQ(osdep::FileTimeToTimestamp(95'616'287'987'500'000), of(-1.25));
    const AbsTime recent = osdep::FileTimeToTimestamp(133'000'000'001'234'567);
    EXPECT_EQ(recent.toEpochCount(Epoch::FileTime, TimeUnit::HundredNanoseconds, Rounding::NearestEven),
              133'000'000'001'234'567);
    EXPECT_NEAR(osdep::GetCurrentTime().toTimeT(true), std::time(nullptr), 60);
}

TEST(AbsTime, ShiftsByAnyDistance) {
    const struct {
        std::int32_t bits;
        bool arithmetic;
        Int128 expected;
    } cases[] = {{0, true, of(-2)},
                 {2, true, of(-0.5)},
                 {64, false, {UINT64_MAX - 1, 0}},
                 {128, true, {UINT64_MAX, -1}},
                 {128, false, {}},
                 {-3, true, of(-16)},
                 {-128, true, {}},
                 {INT32_MIN, true, {}}};
    for (const auto& [bits, arithmetic, expected] : cases) {
        Int128 value = of(-2);
        value.shift(bits, arithmetic);
        EXPECT_EQ(value, expected) << bits;
    }
}

TEST(AbsTime, MultipliesAndDividesInFixedPoint) {
    const auto product = [](Int128 a, Int128 b) {
        a.mulFixedSigned(b);
        return a;
    };
    EXPECT_EQ(product(of(-1.5), of(2.25)), of(-3.375));
    EXPECT_EQ(product(of(-1.5), of(-2.25)), of(3.375));
    EXPECT_EQ(product({1, 0}, of(0.5)), (Int128{1, 0}));
    EXPECT_EQ(product({1, 0}, of(0.25)), Int128());

    Int128 remainder;
    EXPECT_EQ(of(-1).divFixedSigned(of(3), &remainder), (Int128{0xAAAA'AAAA'AAAA'AAAB, -1}));
    EXPECT_EQ(remainder, (Int128{UINT64_MAX, -1}));
    EXPECT_EQ(of(3.375).divFixedSigned(of(-1.5), &remainder), of(-2.25));
    EXPECT_EQ(remainder, Int128());
    EXPECT_EQ((Int128{0, INT64_MIN}).divFixed({0, -(1LL << 62)}), (Int128{0xAAAA'AAAA'AAAA'AAAA, 0}));
}

TEST(AbsTime, RoundsInEachMode) {
    const std::pair<double, std::array<std::int64_t, 4>> cases[] = {
        {2.5, {2, 2, 3, 2}},    {3.5, {4, 3, 4, 3}},  {-2.5, {-2, -2, -2, -3}}, {-3.5, {-4, -3, -3, -4}},
        {-0.25, {0, 0, 0, -1}}, {2.75, {3, 2, 3, 2}}, {-7, {-7, -7, -7, -7}}};
    for (const auto& [seconds, expected] : cases) {
        for (std::uint32_t mode = 1; mode <= 4; ++mode) {
            TimeStatus status{};
            EXPECT_EQ(of(seconds).toUnitCount(TimeUnit::Second, Rounding{mode}, &status), expected[mode - 1])
                << seconds;
            EXPECT_EQ(status, TimeStatus{0});
        }
    }
}

TEST(AbsTime, CountsInEveryUnitAndFromEveryEpoch) {
    const std::tuple<std::uint32_t, double, std::int64_t> cases[] = {{0x36CAD7B7, 1.5, 1'500'000'000'000'000'000},
                                                                     {0x36CAD7BA, 1.5, 1'500'000'000'000'000},
                                                                     {0x36CAD7BD, 1.5, 1'500'000'000'000},
                                                                     {0x36CAD7C0, 1.5, 1'500'000'000},
                                                                     {0x36CAD7C2, 1.5, 15'000'000},
                                                                     {0x36CAD7C3, 1.5, 1'500'000},
                                                                     {0x36CAD7C6, -1.5, -1500},
                                                                     {0x36CAD7C9, 3, 3},
                                                                     {0x36CAD7CB, -120, -2},
                                                                     {0x36CAD7CD, 7200, 2},
                                                                     {0x36CAD7CF, 172'800, 2}};
    for (const auto& [unit, seconds, count] : cases) {
        EXPECT_EQ(of(seconds).toUnitCount(TimeUnit{unit}, Rounding::Down), count);
        AbsTime back = AbsTime::fromSeconds(count);
        back.convertUnit(UnitConversion::ToSeconds, TimeUnit{unit});
        EXPECT_EQ(back, of(seconds));
    }
    EXPECT_EQ(AbsTime().toEpochCount(Epoch{1}, TimeUnit::Second, Rounding::Up), 60'052'752'000);
    EXPECT_EQ(of(2'082'844'800.75).toTimeT(true), 1);
    EXPECT_EQ(of(2'082'844'800.75).toTimeT(false), 0);
}

TEST(AbsTime, KeepsTheFirstError) {
    const auto statusOf = [](AbsTime time, std::uint32_t epoch, TimeUnit unit, std::uint32_t mode) {
        TimeStatus status{};
        time.toEpochCount(Epoch{epoch}, unit, Rounding{mode}, &status);
        return static_cast<int>(status);
    };
    EXPECT_EQ(statusOf({}, 2000, TimeUnit::Second, 1), -50003);
    EXPECT_EQ(statusOf({}, 1970, TimeUnit{0x36CAD7B8}, 1), -50003);
    EXPECT_EQ(statusOf({}, 1970, TimeUnit::Second, 5), -50003);
    EXPECT_EQ(statusOf(AbsTime::largest, 1601, TimeUnit::Second, 5), -50175);

    TimeStatus wrapped{}, roundedOver{}, outside{};
    of(0x1p62).toUnitCount(TimeUnit::Millisecond, Rounding::Down, &wrapped);
    AbsTime::largest.toUnitCount(TimeUnit::Second, Rounding::Up, &roundedOver);
    of(9.5).roundToInteger(Rounding::Up, of(9), of(0), &outside);
    for (const TimeStatus status : {wrapped, roundedOver, outside}) EXPECT_EQ(status, TimeStatus{-50175});
}

TEST(AbsTime, SplitsOffWhatIsBelowAUnit) {
    EXPECT_EQ(of(-0.25).fractionBelowUnit(TimeUnit::Second), of(0.75));
    EXPECT_EQ(of(-61.5).fractionBelowUnit(TimeUnit::Minute), of(-1.5));
    EXPECT_EQ(of(7.25).fractionalSeconds(), 0.25);
    EXPECT_EQ((AbsTime{UINT64_MAX, 7}).fractionalSeconds(), 0.0);
}

} // namespace
} // namespace zu::hox
