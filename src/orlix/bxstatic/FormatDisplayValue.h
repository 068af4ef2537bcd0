#pragma once

#include "zu/hox/StringBase.h"

#include <cstdint>
#include <span>

namespace orlix {

/// Writes `value` in the general display format, "%G" without the leading zeros of the exponent, and a NUL. No locale
/// changes it. Returns the length of the text. When that does not fit, the buffer holds asterisks and the result is
/// minus their count; an empty buffer gives 0.
std::int32_t FormatDisplayValue(double value, std::span<char> buffer) noexcept;

/// The display text where that parses back to `value`, and otherwise the fewest digits that do, in the same style.
zu::hox::String formatExactValue(double value);

} // namespace orlix
