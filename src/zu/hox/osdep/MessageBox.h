#pragma once

#include <cstdint>

namespace zu::hox::osdep {

/// Shows `text` with a warning sign, above every other window and even from a service, and waits until somebody closes
/// it; the calling thread runs a message loop meanwhile. Returns the button that closed it, or 0 when there was no box.
std::uint32_t ShowWarningBox(const char* text, const char* caption) noexcept;

} // namespace zu::hox::osdep
