#include "standins/service/ServiceInstaller.h"

#include "standins/service/ServiceProcess.h"
#include "zu/hox/ScopedPtr.h"

#include <array>
#include <system_error>

#include <windows.h>

namespace zu::standins::service {
namespace {

using ServiceHandle = hox::Owned<SC_HANDLE, CloseServiceHandle>;

ServiceHandle openManager() {
    return ServiceHandle(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
}

ServiceHandle openService(const std::wstring& name) {
    return ServiceHandle(OpenServiceW(openManager().get(), name.c_str(), SERVICE_ALL_ACCESS));
}

std::wstring commandFor(Behaviour behaviour) {
    std::array<wchar_t, MAX_PATH + 1> program{};
    GetModuleFileNameW(nullptr, program.data(), MAX_PATH);
    std::wstring folder = program.data();
    folder.resize(folder.rfind(L'\\'));
    return L'"' + folder + L"\\ZUVantorService.exe\" " + std::to_wstring(static_cast<int>(behaviour));
}

} // namespace

void install(const std::wstring& name, Behaviour behaviour) {
    uninstall(name);
    const ServiceHandle manager = openManager();
    const ServiceHandle service(CreateServiceW(
        manager.get(), name.c_str(), name.c_str(), SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
        SERVICE_ERROR_NORMAL, commandFor(behaviour).c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    if (!service) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot install the service");
    }
}

void uninstall(const std::wstring& name) noexcept {
    const hox::osdep::Handle process = openServiceProcess(name, PROCESS_TERMINATE | SYNCHRONIZE);
    if (process && TerminateProcess(process.get(), 0)) WaitForSingleObject(process.get(), INFINITE);
    if (const ServiceHandle service = openService(name)) DeleteService(service.get());

    // The service manager finishes the removal a moment later.
    constexpr DWORD pause = 5;
    constexpr DWORD patience = 10'000;
    for (DWORD waited = 0; waited < patience && openService(name); waited += pause) Sleep(pause);
}

Status statusOf(const std::wstring& name) noexcept {
    SERVICE_STATUS_PROCESS status{};
    DWORD needed = 0;
    if (const ServiceHandle service = openService(name)) {
        QueryServiceStatusEx(service.get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                             &needed);
    }
    return {status.dwCurrentState, status.dwProcessId};
}

} // namespace zu::standins::service
