#pragma once

#include "orlix/bxstatic/VarData.h"

#include <cstdint>
#include <span>
#include <string_view>

/// Writes a value in the host's flattened form (see QDVariantFormat.h): `measure` it, then `flatten` it.
///
/// The null value, booleans, numbers, texts, raw bytes and times have such a form, and so has a vector with at least
/// one element if all are of the same host type. Any other value, and a name of more than 255 characters, raises
/// `UnableToConvert`. Numbers go back to the type of their tag, truncated and wrapped.
namespace VarDataToQDVariant {

struct Sizes {
    std::uint32_t descriptorWords;
    std::uint32_t dataBytes;
};

/// Compares only the kinds of a vector's elements, so `flatten` may yet refuse the value. Raises `OutOfRange`.
Sizes measure(const VarData& value, std::string_view name = {});

/// Raises `BufferOverflow` for too little room, and `OutOfRange` for a descriptor of more than 65,535 bytes.
void flatten(const VarData& value, std::span<std::uint16_t> descriptor, std::span<std::uint8_t> data,
             std::string_view name = {});

} // namespace VarDataToQDVariant
