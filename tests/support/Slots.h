#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace zu::test {

using Slots = std::vector<std::uintptr_t>;

/// The positions of virtual functions in their tables, as this compiler encodes them in pointers to members.
/// A stand-in shares its declarations with the library, so only literals can show a mistake in their order.
Slots slotsOf(auto... methods) {
    return {std::bit_cast<std::array<std::uintptr_t, 2>>(methods)[0] / sizeof(void*)...};
}

} // namespace zu::test
