#include "tests/support/InstalledService.h"

#include "standins/service/ServiceProcess.h"

#include <windows.h>

namespace zu::test {

namespace service = standins::service;

static int nesting = 0;

ServiceManagerLock::ServiceManagerLock() : mutex_(CreateMutexW(nullptr, FALSE, L"Global\\zu-test-service-manager")) {
    WaitForSingleObject(mutex_.get(), INFINITE);
    // A test that crashed, or a program that was run on the stand-ins, may have left it behind.
    if (nesting++ == 0) service::uninstall();
}

ServiceManagerLock::~ServiceManagerLock() {
    --nesting;
    ReleaseMutex(mutex_.get());
}

InstalledService::InstalledService(ServiceBehaviour behaviour, std::wstring name) : name_(std::move(name)) {
    service::install(name_, behaviour);
}

InstalledService::~InstalledService() {
    service::uninstall(name_);
}

bool InstalledService::isRunning() const {
    return service::statusOf(name_).state == SERVICE_RUNNING;
}

bool InstalledService::isStopped() const {
    return service::statusOf(name_).state == SERVICE_STOPPED;
}

std::uint32_t InstalledService::processId() const {
    return service::statusOf(name_).processId;
}

hox::osdep::Handle InstalledService::process() const {
    return service::openServiceProcess(name_, SYNCHRONIZE);
}

} // namespace zu::test
