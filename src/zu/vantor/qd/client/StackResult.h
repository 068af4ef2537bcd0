#pragma once

#include "zu/hox/exception/Exception.h"

#include <cstdint>
#include <source_location>

namespace zu::vantor::qd {

/// Raises `COMError` for a result by which the networking stack reports a failure.
inline void checkStackResult(std::int32_t result, std::source_location at = std::source_location::current()) {
    if (result < 0) raise(hox::exception::COMError(static_cast<std::uint32_t>(result)), at);
}

} // namespace zu::vantor::qd
