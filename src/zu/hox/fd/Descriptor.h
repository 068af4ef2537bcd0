#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/fd/TypeCode.h"

#include <cstdint>
#include <span>

// The language in which a `FlexData` describes its type. A descriptor is any number of prefix entries and then one type
// entry; all numbers are little-endian. A view given to a function here starts at the thing named and may run on
// beyond it. Whatever ends early, has no defined length or is nested too deeply raises `SyntaxError`.

namespace zu::hox::fd {

/// Cursors for descriptors and their data: a step that does not fit raises `SyntaxError`.
ByteReader reader(ByteView bytes) noexcept;
ByteWriter writer(std::span<std::uint8_t> room) noexcept;

inline TypeCode readCode(ByteReader& in) {
    return TypeCode{in.read<std::uint16_t>()};
}

inline void writeCode(TypeCode code, ByteWriter& out) {
    out.write<std::uint16_t>(static_cast<std::uint16_t>(code));
}

/// Rounds up to an even number; raises `OutOfRange` when there is none.
std::uint32_t even(std::uint32_t size);

/// Takes `size` bytes, and steps over the padding of an odd size unless the input ends before it.
ByteView takePadded(ByteReader& in, std::size_t size);

/// Takes a length field that counts itself, and returns what else it covers.
ByteReader takeRecord(ByteReader& in);

/// Steps over one whole descriptor and returns its type entry. Input that ends early fails in the way of `in`.
ByteView takeTypeEntry(ByteReader& in);

/// The length of one entry, prefix or type.
std::uint32_t entrySize(ByteView entry);

/// What is left of `descriptor` from its type entry on.
ByteView skipPrefixes(ByteView descriptor);

/// What is left of a serialised `FlexData` from its type entry on.
ByteView firstTypeDescriptor(ByteView serialized);

/// The length of the prefix entries and the type entry together.
std::uint32_t descriptorSize(ByteView descriptor);

/// The type entry of an array's elements.
ByteView arrayElementType(ByteView arrayEntry);

/// The length that the value at the start of `data` declares, without padding of its own; 0 when `data` is empty.
/// The value's last item is measured but not looked at, so the result may exceed `data`.
std::uint32_t dataSize(ByteView typeEntry, ByteView data);

/// The part of that length which every value of the type has.
std::uint32_t dataSize(ByteView typeEntry);

/// The same for a type that its code alone describes; 0 for arrays, clusters and fixed-point numbers.
std::uint32_t typeSize(TypeCode code) noexcept;

} // namespace zu::hox::fd
