#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

using exception::OutOfRange;

TEST(SafeInteger, RaisesWhereItWouldWrap) {
    EXPECT_EQ((SafeSize(0xFFFFFFFE) + 1).value(), 0xFFFFFFFFu);
    EXPECT_THROW(SafeSize(0xFFFFFFFF) += 1, OutOfRange);
    EXPECT_THROW(SafeSize(0x10000) *= 0x10000, OutOfRange);
    EXPECT_THROW(SafeSize(1) + std::size_t{0x100000000}, OutOfRange);
    EXPECT_EQ(SafeSize(0x7FFFFFFF).doubled().value(), 0xFFFFFFFEu);
    EXPECT_THROW(SafeSize(0x80000000).doubleInPlace(), OutOfRange);
}

TEST(NumericCast, RaisesForAValueThatDoesNotFit) {
    EXPECT_THROW(NumericCast<std::uint32_t>(-1LL), OutOfRange);
    EXPECT_THROW(NumericCast<std::uint32_t>(0x100000000ULL), OutOfRange);
    EXPECT_THROW(NumericCast<std::uint16_t>(0x10000u), OutOfRange);
    EXPECT_EQ(NumericCast<std::int32_t>(-0x80000000LL), INT32_MIN);
}

TEST(FloatToInteger, HasAResultForEveryValue) {
    EXPECT_EQ(floatToInteger<std::int32_t>(-2.9), -2);
    EXPECT_EQ(floatToInteger<std::int32_t>(2147483648.0), INT32_MIN);
    EXPECT_EQ(floatToInteger<std::int64_t>(std::nan("")), INT64_MIN);
    EXPECT_EQ(floatToInteger<std::uint8_t>(0x1p32 + 257), 1);
    EXPECT_EQ(floatToInteger<std::int8_t>(0x1p32 + 257), 0);
    EXPECT_EQ(floatToInteger<std::uint32_t>(-1.0), 0xFFFFFFFFu);
    EXPECT_EQ(floatToInteger<std::uint64_t>(0x1.8p63), 0xC000000000000000u);
    EXPECT_EQ(floatToInteger<std::uint64_t>(0x1p64), 0x8000000000000000u);
}

} // namespace
} // namespace zu::hox
