#pragma once

#include <cstdint>

namespace zu::hox::osdep {

/// The performance counter's ticks per second. Raises `NotImplemented` on a machine that has none.
std::uint64_t GetQPCFrequency();

/// The performance counter, rounded down to units of `unitNanoseconds`; 0 when it cannot be read.
std::uint64_t CallQPC(std::uint64_t frequency, std::uint32_t unitNanoseconds) noexcept;

} // namespace zu::hox::osdep
