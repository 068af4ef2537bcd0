#pragma once

#include "zu/hox/ScopedPtr.h"

namespace zu::hox::osdep {

void closeHandle(void* handle) noexcept;

/// Owns a kernel handle, or null. `INVALID_HANDLE_VALUE` must not be put into it.
using Handle = Owned<void*, closeHandle>;

} // namespace zu::hox::osdep
