#pragma once

#include <cstdint>
#include <string>

// The stand-in for the variable engine's service. It holds a global mutex of its service name while it runs, publishes
// which process is its own (ServiceProcess.h), and can be installed under any name, so it serves for the networking
// stack's other services too.

namespace zu::standins::service {

inline constexpr const wchar_t* engineName = L"ZUVantorService";

enum class Behaviour {
    Normal,
    /// Is start-pending for half a second.
    StartsSlowly,
    /// Stops by itself instead of running.
    FailsToStart,
    /// Runs, but never creates its mutex.
    NeverReady,
    /// Does not accept the stop request.
    RefusesToStop,
    /// Is stop-pending for half a second.
    StopsSlowly,
    /// Is stop-pending for ever.
    HangsWhileStopping,
    /// Reports that it has stopped and ends its process while the stop request is still to be answered, as a service
    /// may whose process ends as soon as it has stopped.
    EndsBeforeAnswering,
    /// Reports that it is stopping and ends its process while the stop request is still to be answered, as a service
    /// may that fails while it stops. Wine's service manager goes on reporting it as stopping, in that process.
    DiesWhileStopping,
};

/// Installs the ZUVantorService.exe beside the running program as a stopped service, in place of any of that name.
/// Throws `std::system_error`.
void install(const std::wstring& name = engineName, Behaviour behaviour = Behaviour::Normal);

/// Ends the service's own process, however it behaves, and removes the service if there is one. No other process is
/// ended, whatever the service manager reports.
void uninstall(const std::wstring& name = engineName) noexcept;

/// The service manager's view: a state such as `SERVICE_RUNNING`, and the process. Both are 0 without the service.
/// Under Wine, a service whose process has ended keeps its last state and that process's id, which may since name
/// another process: it tells processes apart, but never says which to end.
struct Status {
    std::uint32_t state;
    std::uint32_t processId;
};
Status statusOf(const std::wstring& name = engineName) noexcept;

} // namespace zu::standins::service
