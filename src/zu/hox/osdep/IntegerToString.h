#pragma once

#include "zu/hox/StringBase.h"

#include <cstdint>

namespace zu::hox::osdep {

/// Raises `UnableToConvert` unless `base` is from 2 to 36.
void requireValidBase(std::uint32_t base);

/// Upper-case digits with no prefix or padding.
WString IntegerToString(std::uint64_t value, std::uint32_t base = 10);
WString IntegerToString(std::uint32_t value, std::uint32_t base = 10);

/// Only base 10 has a minus sign; the others show the bit pattern.
WString IntegerToString(std::int64_t value, std::uint32_t base = 10);

} // namespace zu::hox::osdep
