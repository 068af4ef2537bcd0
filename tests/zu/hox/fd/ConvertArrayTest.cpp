/*
 * Checks the conversion of number arrays from one type to another. The converted helper runs each
 * case on unaligned memory with guard bytes around the result, and bytesOf spells the values as
 * the host stores them. The tests go from numbers that every type can hold to edge cases, and then
 * to types and orders that have no conversion.
 */
#include "zu/hox/fd/ConvertArray.h"

#include "tests/support/Bytes.h"
#include "tests/support/Expect.h"
#include "zu/hox/fd/Descriptor.h"

#include <cmath>

namespace zu::hox::fd {
namespace {

using namespace test;
using enum TypeCode;

// The width comes from the argument's type, so the literal 5 gives four bytes and narrower values
// need an explicit type.
Bytes bytesOf(auto value) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
    return {bytes.begin(), bytes.end()};
}

/// Converts between odd addresses, and checks that nothing is written beside the result.
Bytes converted(TypeCode from, Bytes source, TypeCode to) {
    // The source must hold whole elements, as its length decides the count.
    const std::uint32_t count = source.size() / typeSize(from);
    source.insert(source.begin(), 0);
    Bytes result(count * typeSize(to) + 2, 0xEE);
    convertArray(count, from, Order::RawRecord, &source[1], to, Order::FlexData, &result[1]);
    EXPECT_TRUE(result.front() == 0xEE && result.back() == 0xEE);
    return {result.begin() + 1, result.end() - 1};
}

TEST(ConvertArray, CarriesSmallNumbersBetweenEveryPairOfTypes) {
    constexpr TypeCode codes[] = {Int8, UInt8, Boolean, Int16, UInt16, Int32, UInt32, Float32, Int64, UInt64, Float64};
    // All five values are at most 0x7F, so they fit even Int8 and must come back unchanged.
    const Bytes values = fromHex("00 01 7F 2A 63");
    for (const TypeCode from : codes) {
        for (const TypeCode to : codes) {
            EXPECT_EQ(converted(to, converted(from, converted(UInt8, values, from), to), UInt8), values);
        }
    }
}

TEST(ConvertArray, ExtendsWrapsAndTruncatesAtTheEdges) {
    // Float to small integer goes in two steps, truncation and then keeping the low bytes: 300 is
    // 0x12C and gives 0x2C, and -1.9 becomes -1 and gives 0xFF. The results for 2^32 + 5 differ by
    // target: the small signed types give 0 and the unsigned ones 5. Values beyond Int32 or Int64,
    // and NaN, give the lowest number of that type. A Boolean of 0xFF is extended by its sign,
    // like Int8.
    const struct {
        TypeCode from;
        Bytes source;
        TypeCode to;
        Bytes expected;
    } cases[] = {
        {UInt8, {0xFF}, Int16, bytesOf(std::int16_t{255})},
        {Int8, {0xFF}, Int16, bytesOf(std::int16_t{-1})},
        {Boolean, {0xFF}, UInt64, bytesOf(~0ull)},
        {Int64, bytesOf(0x1122334455667788), UInt16, bytesOf(std::uint16_t{0x7788})},
        {UInt32, bytesOf(~0u), Float64, bytesOf(4294967295.0)},
        {Int32, bytesOf(-1), Float64, bytesOf(-1.0)},
        {UInt64, bytesOf(~0ull), Float32, bytesOf(0x1p64f)},
        {Float32, bytesOf(300.0f), Int8, {0x2C}},
        {Float32, bytesOf(-1.9f), UInt8, {0xFF}},
        {Float64, bytesOf(0x1p32 + 5), Int8, {0x00}},
        {Float64, bytesOf(0x1p32 + 5), UInt8, {0x05}},
        {Float64, bytesOf(0x1p32 + 5), Int16, {0x00, 0x00}},
        {Float64, bytesOf(0x1p32 + 5), UInt16, {0x05, 0x00}},
        {Float64, bytesOf(0x1p32 + 5), UInt32, bytesOf(5)},
        {Float64, bytesOf(1e20), Int32, bytesOf(0x80000000)},
        {Float32, bytesOf(NAN), Int64, bytesOf(0x8000000000000000)},
        {Float64, bytesOf(1e19), UInt64, bytesOf(0x8AC7230489E80000)},
        {Float64, bytesOf(1e20), UInt64, bytesOf(0x8000000000000000)},
        {Float64, bytesOf(-2.0), UInt64, bytesOf(-2ll)},
        {Float64, bytesOf(0.1), Float32, bytesOf(0.1f)},
        {Float64, bytesOf(1e300), Float32, bytesOf(INFINITY)},
    };
    for (const auto& [from, source, to, expected] : cases) {
        EXPECT_EQ(converted(from, source, to), expected) << toHex(source);
    }
}

TEST(ConvertArray, RefusesOtherTypesAndSkipsUnknownOrders) {
    // The unsupported type is tried once as the target and once as the source.
    EXPECT_THROW(converted(Int16, {1, 0}, Opaque16), exception::InvalidArgument);
    EXPECT_THROW(converted(Placeholder, {0, 0, 0, 0}, Int32), exception::InvalidArgument);

    const std::uint8_t source = 7;
    std::uint8_t result = 0;
    // For two different orders without a known conversion the result is left alone and nothing is
    // thrown.
    convertArray(1, UInt8, Order{2}, &source, UInt8, Order{0}, &result);
    EXPECT_EQ(result, 0);
    // With the same order on both sides nothing has to be rearranged, so even an unknown order is
    // copied.
    convertArray(1, UInt8, Order{2}, &source, UInt8, Order{2}, &result);
    EXPECT_EQ(result, 7);
}

} // namespace
} // namespace zu::hox::fd
