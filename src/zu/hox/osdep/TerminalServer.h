#pragma once

#include "zu/hox/StringBase.h"

namespace zu::hox::osdep {

/// Whether each session of this machine has its own names for kernel objects. Any thread may ask.
bool IsTerminalServer() noexcept;

/// The name under which every session finds the same kernel object.
WString GlobalName(const WString& name);

} // namespace zu::hox::osdep
