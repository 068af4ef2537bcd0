#pragma once

#include <cstdint>

// The host's flattened form of a value: a descriptor of 16-bit words, and big-endian data.
//
// A descriptor is one record: its length in bytes, a word with the type and the name flag, the words that the type
// calls for, and then the name, if flagged: a length byte and the characters, two to a word, high half first.

namespace orlix::qdvariant {

/// The low byte of a record's second word. The host has more types, which have no `VarData`.
enum class Type : std::uint8_t {
    Void = 0x00,
    Int8 = 0x01,
    Int16 = 0x02,
    Int32 = 0x03,
    UInt8 = 0x05,
    UInt16 = 0x06,
    UInt32 = 0x07,
    Float = 0x09,
    Double = 0x0A,
    Boolean = 0x21,
    /// Words: `variableSize` twice. Data: a 32-bit length and the characters.
    String = 0x30,
    /// Words: the dimension count, `variableSize` twice, the element's record. Data: a 32-bit count and the elements.
    Array = 0x40,
    /// Words: the element count and the elements' records. Data: the elements.
    Cluster = 0x50,
    /// Data: a 32-bit total length, a big-endian descriptor, its data, a 32-bit count, and that many attributes, each
    /// a string and a variant.
    Variant = 0x53,
    /// Data: the seconds and then the fraction of an `AbsTime`.
    TimeStamp = 0x54,
};

inline constexpr std::uint16_t nameFlag = 0x4000;
inline constexpr std::uint16_t variableSize = 0xFFFF;
inline constexpr std::uint32_t longestName = 255;

/// The words that a name takes with its length byte and padding.
constexpr std::uint32_t nameWords(std::uint32_t length) noexcept {
    return length / 2 + 1;
}

} // namespace orlix::qdvariant
