#pragma once

#include <cstdint>

namespace zu::hox {

/// How many containers a value in outside input may lie within. Every recursive reader refuses deeper input with its
/// own error for malformed input, so that no bytes can exhaust the stack of the thread that reads them.
inline constexpr std::uint32_t maxNestingDepth = 256;

} // namespace zu::hox
