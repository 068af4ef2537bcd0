#pragma once

#include "zu/hox/osdep/Handle.h"

#include <cstdint>
#include <string>

// Which process is a service's own. Wine's service manager goes on reporting the process of a service whose process
// has ended, and the id soon passes to a new process: an id from the service manager may name anybody's process. So the
// service's process publishes its id and creation time, which no later process shares, under the service's name.

namespace zu::standins::service {

/// Called in the service's process. While the returned handle is open, and at most while the process lives, the
/// process can be found by the service's name.
[[nodiscard]] hox::osdep::Handle publishProcess(const std::wstring& name) noexcept;

/// The name of the file mapping that holds what the process published. It is gone with the process, unless another
/// process holds it open.
[[nodiscard]] std::wstring publishedName(const std::wstring& name);

/// The process that published itself under the service's name, while it lives, opened with `access`; else null. It is
/// never another process that has taken over its id.
[[nodiscard]] hox::osdep::Handle openServiceProcess(const std::wstring& name, std::uint32_t access) noexcept;

} // namespace zu::standins::service
