// The service's program. Its one argument is the number of its `Behaviour`.

#include "standins/service/ServiceInstaller.h"
#include "standins/service/ServiceProcess.h"
#include "zu/hox/ScopedPtr.h"

#include <cstdlib>
#include <thread>

#include <windows.h>

namespace zu::standins::service {
namespace {

constexpr DWORD slowStep = 500;

Behaviour behaviour = Behaviour::Normal;
SERVICE_STATUS_HANDLE statusHandle = nullptr;
hox::Owned<HANDLE, CloseHandle> readyMutex;
hox::osdep::Handle published;

void report(DWORD state) {
    constexpr DWORD pendingHint = 5'000;
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    if (state == SERVICE_RUNNING && behaviour != Behaviour::RefusesToStop) {
        status.dwControlsAccepted = SERVICE_ACCEPT_STOP;
    }
    if (state == SERVICE_START_PENDING || state == SERVICE_STOP_PENDING) status.dwWaitHint = pendingHint;
    SetServiceStatus(statusHandle, &status);
}

void stop() {
    readyMutex.reset();
    report(SERVICE_STOPPED);
}

void stopSlowly() {
    Sleep(slowStep);
    stop();
}

void WINAPI onControl(DWORD control) {
    if (control != SERVICE_CONTROL_STOP) return;
    if (behaviour == Behaviour::EndsBeforeAnswering) {
        stop();
        ExitProcess(EXIT_SUCCESS);
    }
    if (behaviour == Behaviour::DiesWhileStopping) {
        report(SERVICE_STOP_PENDING);
        ExitProcess(EXIT_FAILURE);
    }
    if (behaviour != Behaviour::StopsSlowly && behaviour != Behaviour::HangsWhileStopping) return stop();
    report(SERVICE_STOP_PENDING);
    if (behaviour == Behaviour::StopsSlowly) std::thread(stopSlowly).detach();
}

void WINAPI serviceMain(DWORD, wchar_t** arguments) {
    const std::wstring name = arguments[0];
    published = publishProcess(name);
    statusHandle = RegisterServiceCtrlHandlerW(name.c_str(), onControl);
    if (behaviour == Behaviour::FailsToStart) return stop();
    if (behaviour == Behaviour::StartsSlowly) {
        report(SERVICE_START_PENDING);
        Sleep(slowStep);
    }
    if (behaviour != Behaviour::NeverReady)
        readyMutex.reset(CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str()));
    report(SERVICE_RUNNING);
}

} // namespace
} // namespace zu::standins::service

int main(int argc, char** argv) {
    using namespace zu::standins::service;
    if (argc > 1) behaviour = static_cast<Behaviour>(std::atoi(argv[1]));
    // A service that has a process to itself need not know its name in advance.
    wchar_t anyName[] = L"";
    const SERVICE_TABLE_ENTRYW services[] = {{anyName, serviceMain}, {nullptr, nullptr}};
    return StartServiceCtrlDispatcherW(services) ? EXIT_SUCCESS : EXIT_FAILURE;
}
