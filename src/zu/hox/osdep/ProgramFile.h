#pragma once

#include <span>

namespace zu::hox::osdep {

/// Writes the path of the program that this process runs into `path`, in the ANSI code page, cut to fit and ended by a
/// NUL. False, and `path` is not to be read, when Windows cannot tell. Any thread may ask; it allocates nothing.
bool GetProgramFileA(std::span<char> path) noexcept;

} // namespace zu::hox::osdep
