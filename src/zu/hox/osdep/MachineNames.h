#pragma once

#include "zu/hox/StringBase.h"

#include <optional>

// The names that this machine goes by, each read afresh from its source.

namespace zu::hox::osdep {

/// The name that an administrator has set in the registry for the networking stack.
std::optional<WString> configuredMachineName();
std::optional<WString> socketHostName();
std::optional<WString> computerName();

std::optional<WString> dnsDomain();

} // namespace zu::hox::osdep
