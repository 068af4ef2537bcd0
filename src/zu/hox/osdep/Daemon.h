#pragma once

#include "zu/hox/StringBase.h"

#include <cstdint>
#include <span>

// Windows services of this machine. A call that waits for a service looks at it once a second at most.

namespace zu::hox::osdep {

/// Starts a service, unless it runs or is starting, and waits for as long as it makes progress. One that is still
/// stopping is waited for first, and killed after 30 seconds.
/// Raises `ServiceFailure`, and `WinError` when the service's state cannot be read during the wait.
void StartDaemon(const WString& name, std::span<const char* const> arguments = {}, bool startDependents = false);

/// Stops a service after those that depend on it. Raises `ServiceFailure` when one of them refuses or takes longer
/// than the time-out; with `kill`, the process that the service manager gave as that one's when its stop began is
/// ended first, if it still runs. One whose request fails, but which has stopped or is stopping all the same, has not
/// refused.
/// A time-out of 0 means 30 seconds with `kill`. Without, it only sends the request and reports no failure.
void StopDaemon(const WString& name, bool kill, std::uint32_t timeoutMilliseconds);

/// Whether the mutex exists by which the maker's services show that they are ready. It has the service's name.
bool IsDaemonRunning(const WString& name);

} // namespace zu::hox::osdep
