#include "zu/hox/osdep/Daemon.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/osdep/Handle.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/TerminalServer.h"

#include <algorithm>
#include <cstdlib>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using exception::ServiceFailure;
using ServiceHandle = Owned<SC_HANDLE, CloseServiceHandle>;

constexpr std::uint32_t killTimeout = 30'000;

/// An open service and its status as last read.
class Service {
public:
    /// Raises `ServiceFailure`.
    Service(const WString& name, DWORD rights) : manager_(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)) {
        if (!manager_) raise(ServiceFailure());
        handle_.reset(OpenServiceW(manager_.get(), name.c_str(), rights));
        if (!handle_ || !refresh()) raise(ServiceFailure());
    }

    SC_HANDLE handle() const { return handle_.get(); }
    const SERVICE_STATUS_PROCESS& status() const { return status_; }
    bool is(DWORD state) const { return status_.dwCurrentState == state; }

    bool refresh() {
        DWORD needed = 0;
        return QueryServiceStatusEx(handle(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status_), sizeof status_,
                                    &needed);
    }

    bool refreshAfterPause() {
        constexpr DWORD looksPerHint = 10;
        constexpr DWORD shortestPause = 1'000;
        constexpr DWORD longestPause = 10'000;
        Sleep(std::clamp(status_.dwWaitHint / looksPerHint, shortestPause, longestPause));
        return refresh();
    }

    bool requestStop() {
        SERVICE_STATUS answer;
        if (!ControlService(handle(), SERVICE_CONTROL_STOP, &answer)) return false;
        status_.dwCurrentState = answer.dwCurrentState;
        status_.dwWaitHint = answer.dwWaitHint;
        return true;
    }

    /// Calls `action` with the name of each dependent in `state`. The first failure raises `ServiceFailure`.
    void forEachDependent(DWORD state, auto action) const {
        DWORD size = 0;
        DWORD count = 0;
        if (EnumDependentServicesW(handle(), state, nullptr, 0, &size, &count)) return;
        if (GetLastError() != ERROR_MORE_DATA) raise(ServiceFailure());

        const Owned<ENUM_SERVICE_STATUSW*, free> dependents(static_cast<ENUM_SERVICE_STATUSW*>(std::malloc(size)));
        if (!dependents || !EnumDependentServicesW(handle(), state, dependents.get(), size, &size, &count)) {
            raise(ServiceFailure());
        }
        try {
            for (const auto& dependent : std::span(dependents.get(), count)) action(dependent.lpServiceName);
        } catch (const exception::Exception&) {
            raise(ServiceFailure());
        }
    }

private:
    ServiceHandle manager_;
    ServiceHandle handle_;
    SERVICE_STATUS_PROCESS status_{};
};

/// Gives up when the check point stands still for longer than the service said it would.
void waitWhileStarting(Service& service) {
    DWORD checkPoint = service.status().dwCheckPoint;
    DWORD advancedAt = GetTickCount();
    while (service.is(SERVICE_START_PENDING)) {
        if (!service.refreshAfterPause()) raise(WinError());
        if (service.status().dwCheckPoint > checkPoint) {
            checkPoint = service.status().dwCheckPoint;
            advancedAt = GetTickCount();
        } else if (GetTickCount() - advancedAt > service.status().dwWaitHint) {
            return;
        }
    }
}

void requestStopOnly(const WString& name) {
    const ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (!manager) return;
    const ServiceHandle service(OpenServiceW(manager.get(), name.c_str(), SERVICE_STOP | SERVICE_QUERY_STATUS));
    SERVICE_STATUS answer;
    if (service) ControlService(service.get(), SERVICE_CONTROL_STOP, &answer);
}

/// One attempt to stop one service within a time-out.
class Stopper {
public:
    Stopper(const WString& name, bool kill, std::uint32_t timeout)
        : kill_(kill), timeout_(timeout),
          service_(name, SERVICE_STOP | SERVICE_ENUMERATE_DEPENDENTS | SERVICE_QUERY_STATUS) {}

    void run() {
        while (service_.is(SERVICE_STOP_PENDING)) wait();
        if (service_.is(SERVICE_STOPPED)) return;
        service_.forEachDependent(SERVICE_ACTIVE, [&](const WString& name) { StopDaemon(name, kill_, timeout_); });
        requestStop();
        while (!service_.is(SERVICE_STOPPED)) wait();
    }

private:
    /// A service may stop while it handles the request, and its process end before the service manager has the answer:
    /// the request then fails although the service did as it was asked. Only one that is neither stopped nor stopping
    /// has refused.
    void requestStop() {
        if (service_.requestStop()) return;
        if (!service_.refresh() || !(service_.is(SERVICE_STOPPED) || service_.is(SERVICE_STOP_PENDING))) fail();
    }

    void wait() {
        if (!service_.refreshAfterPause()) fail();
        if (!service_.is(SERVICE_STOPPED) && GetTickCount() - startedAt_ > timeout_) fail();
    }

    [[noreturn]] void fail(std::source_location at = std::source_location::current()) const {
        if (process_) TerminateProcess(process_.get(), 0);
        raise(ServiceFailure(), at);
    }

    bool kill_;
    std::uint32_t timeout_;
    DWORD startedAt_ = GetTickCount();
    Service service_;
    /// The service's process as the service manager gives it when the stop begins, held from then on: by the time the
    /// stop gives up, that process may have ended and its id passed to another, which the service manager may still
    /// report as the service's. Ending a process that has already ended does nothing.
    Handle process_{kill_ ? OpenProcess(PROCESS_TERMINATE, FALSE, service_.status().dwProcessId) : nullptr};
};

} // namespace

void StartDaemon(const WString& name, std::span<const char* const> arguments, bool startDependents) {
    Service service(name, SERVICE_ALL_ACCESS);
    if (service.is(SERVICE_STOP_PENDING)) {
        StopDaemon(name, true, 0);
    } else if (!service.is(SERVICE_STOPPED)) {
        return;
    }

    const bool started = StartServiceA(service.handle(), NumericCast<std::uint32_t>(arguments.size()),
                                       const_cast<const char**>(arguments.data()));
    if (!started && GetLastError() != ERROR_SERVICE_ALREADY_RUNNING) raise(ServiceFailure());
    if (!service.refresh()) raise(ServiceFailure());
    waitWhileStarting(service);
    if (!service.is(SERVICE_RUNNING)) raise(ServiceFailure());
    if (startDependents) {
        service.forEachDependent(SERVICE_INACTIVE, [](const WString& dependent) { StartDaemon(dependent, {}, true); });
    }
}

void StopDaemon(const WString& name, bool kill, std::uint32_t timeoutMilliseconds) {
    if (timeoutMilliseconds == 0 && !kill) return requestStopOnly(name);
    Stopper(name, kill, timeoutMilliseconds == 0 ? killTimeout : timeoutMilliseconds).run();
}

bool IsDaemonRunning(const WString& name) {
    return Handle(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, GlobalName(name).c_str())) != nullptr;
}

} // namespace zu::hox::osdep
