#pragma once

#include <cstdint>
#include <exception>
#include <source_location>

namespace zu::hox {

/// Reports a condition that should never arise, as the registry value "ShowReleaseAsserts" asks at that moment: not at
/// all (the default), in a message box that the caller waits for, or in the event log. Any thread may call it.
/// `condition` is for the reader of the call; the report does not show it.
void ReleaseAssert(const char* condition, const char* message,
                   std::source_location at = std::source_location::current()) noexcept;

/// Passes an exception that the catching code did not expect to `ReleaseAssert`, and returns its `errorCodeOf`.
std::uint32_t reportUnexpectedException(const std::exception& error,
                                        std::source_location at = std::source_location::current()) noexcept;

} // namespace zu::hox
