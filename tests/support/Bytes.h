#pragma once

#include "zu/hox/ByteCursor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zu::test {

using Bytes = std::vector<std::uint8_t>;

/// The bytes that a text such as "02 00 c3A9" spells.
Bytes fromHex(std::string_view text);

/// Spells bytes as "02 00 C3 A9".
std::string toHex(hox::ByteView bytes);

} // namespace zu::test
