#pragma once

#include <cstdint>

namespace zu::hox::fd {

/// The first word of a descriptor entry. Any 16-bit value may occur: these are the ones that have a name.
/// The high byte is the family, which for scalars (0x01 to 0x06) says the size.
enum class TypeCode : std::uint16_t {
    None = 0x0000, ///< What an empty `FlexData` reports.
    Null = 0x0001, ///< The networking stack's null value. It has no data.

    Int8 = 0x0100,
    UInt8 = 0x0101,
    Boolean = 0x0102,
    Int16 = 0x0200,
    UInt16 = 0x0201,
    Opaque16 = 0x0202,
    Int32 = 0x0300,
    UInt32 = 0x0301,
    Float32 = 0x0302,
    Placeholder = 0x0305, ///< Four zero bytes that stand where a value is needed and there is none.
    Int64 = 0x0400,
    UInt64 = 0x0401,
    Float64 = 0x0402,
    Int128 = 0x0500,
    TimeStamp = 0x0504, ///< The 16 bytes of an `AbsTime`.

    /// Entry: u16 dimensions, u32 length from that field on, the element's descriptor.
    /// Data: a u32 size for each dimension, then the elements: scalars packed, all others padded to even.
    Array = 0x0800,
    /// Entry: u16 count, then for each element a u32 length from that field on and its descriptor.
    /// Data: the elements, each padded to even.
    Cluster = 0x0801,
    FixedPoint = 0x0802,
    FixedPointWithRange = 0x0803,

    Text = 0x0900,          ///< A u32 count and that many bytes.
    Nested = 0x0902,        ///< A whole serialised `FlexData`.
    SizedValue = 0x0903,    ///< Bytes that start with their u32 length.
    ShortTextList = 0x0905, ///< Two bytes, a u16 count, and texts with a length byte each.
    Text16 = 0x0A00,        ///< A u32 count and that many 16-bit units.
    Text32 = 0x0B00,        ///< A u32 count and that many 32-bit units.

    // Prefix entries, which may stand before any type entry.
    Attribute = 0x4002,
    AttributeName = 0x4003,
};

/// Whether the family of `code` says the size of the data, so that an array of such values is packed.
constexpr bool isScalar(TypeCode code) noexcept {
    constexpr TypeCode firstNonScalar{0x0700};
    return code < firstNonScalar;
}

/// Whether `code` is one of the integers and floats of up to 64 bits.
constexpr bool isNumber(TypeCode code) noexcept {
    using enum TypeCode;
    return code == Int8 || code == UInt8 || code == Int16 || code == UInt16 || code == Int32 || code == UInt32 ||
           code == Float32 || code == Int64 || code == UInt64 || code == Float64;
}

} // namespace zu::hox::fd
