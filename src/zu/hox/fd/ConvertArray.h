#pragma once

#include "zu/hox/fd/TypeCode.h"

#include <cstdint>

namespace zu::hox::fd {

/// The byte order of a run of elements. Both named orders are little-endian.
enum class Order : std::uint32_t { FlexData = 0, RawRecord = 1 };

/// Converts `count` packed numbers, which need not be aligned. The caller vouches for both ranges, and that they do
/// not overlap. Integers wrap, floats truncate towards zero, and a boolean counts as a signed byte.
///
/// Raises `InvalidArgument` for a code that is not an integer or float of up to 64 bits. Writes nothing when the orders
/// differ and one of them has no name.
void convertArray(std::uint32_t count, TypeCode sourceCode, Order sourceOrder, const void* source,
                  TypeCode destinationCode, Order destinationOrder, void* destination);

} // namespace zu::hox::fd
