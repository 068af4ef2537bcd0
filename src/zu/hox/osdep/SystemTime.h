#pragma once

#include "zu/hox/AbsTime.h"

// <windows.h> has a macro of this name. A source that includes it after this header undefines the macro again.
#undef GetCurrentTime

namespace zu::hox::osdep {

/// From a count of 100 ns since 1601.
AbsTime FileTimeToTimestamp(std::uint64_t fileTime) noexcept;
inline AbsTime FileTimeToTimestamp(const std::uint64_t* fileTime) noexcept {
    return FileTimeToTimestamp(*fileTime);
}

AbsTime GetCurrentTime() noexcept;

} // namespace zu::hox::osdep
