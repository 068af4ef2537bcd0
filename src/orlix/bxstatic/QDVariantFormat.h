#pragma once

#include "zu/hox/QdTypeCode.h"

#include <cstdint>

// The host's flattened form of a value: a descriptor of 16-bit words, and big-endian data.
//
// A descriptor is one record: its length in bytes, a word with the `QdTypeCode` and the name flag, the words that the
// type calls for, and then the name, if flagged: a length byte and the characters, two to a word, high half first.
//
//   String       words: `variableSize` twice
//                data:  a 32-bit length and the characters
//   Array        words: the dimension count, `variableSize` twice, the element's record
//                data:  a 32-bit count and the elements
//   Cluster      words: the element count and the elements' records
//                data:  the elements
//   Variant      data:  a 32-bit total length, a big-endian descriptor, its data, a 32-bit count, and that many
//                       attributes, each a string and a variant
//   Measurement  data:  the seconds and then the fraction of an `AbsTime`; it is always taken for a time stamp

namespace orlix::qdvariant {

inline constexpr std::uint16_t typeCodeMask = 0x00FF;
inline constexpr std::uint16_t nameFlag = 0x4000;
inline constexpr std::uint16_t variableSize = 0xFFFF;
/// The dimension count of every array that a value can be.
inline constexpr std::uint16_t vectorDimensions = 1;
inline constexpr std::uint32_t longestName = 255;

/// The words that a name takes with its length byte and padding.
constexpr std::uint32_t nameWords(std::uint32_t length) noexcept {
    return length / 2 + 1;
}

} // namespace orlix::qdvariant
