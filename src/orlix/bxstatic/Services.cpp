/*
 * Starts, awaits and stops services by polling their state through the osdep daemon functions.
 */
#include "orlix/bxstatic/Services.h"

#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/Daemon.h"
#include "zu/hox/osdep/Thread.h"

namespace oru {
namespace {

using namespace zu::hox;

constexpr int startChecks = 40;
constexpr std::uint32_t millisecondsBetweenChecks = 100;
constexpr std::uint32_t stopTimeoutMilliseconds = 10'000;

} // namespace

RunService::RunService(const WString& name) {
    StartService(name);
    for (int checks = 0; !osdep::IsDaemonRunning(name); ++checks) {
        // The limit is tested only after a failed check, so a service gets 41 checks with 40
        // sleeps of 100 ms between them.
        if (checks == startChecks) raise(exception::ServiceFailure());
        osdep::Sleep(millisecondsBetweenChecks);
    }
}

std::int32_t StartService(const WString& name) {
    if (!osdep::IsDaemonRunning(name)) osdep::StartDaemon(name);
    return 0;
}

void StopService(const WString& name) {
    try {
        osdep::StopDaemon(name, false, stopTimeoutMilliseconds);
    } catch (const exception::ServiceFailure&) {
        // A service that is down despite the failure counts as stopped.
        if (osdep::IsDaemonRunning(name)) throw;
    }
}

} // namespace oru
