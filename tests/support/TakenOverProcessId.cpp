#include "tests/support/TakenOverProcessId.h"

#include "tests/support/ProcessResources.h"

#include <stdexcept>
#include <string>

extern "C" decltype(&OpenProcess) __imp_OpenProcess;

namespace zu::test {
namespace {

const TakenOverProcessId* active = nullptr;

[[noreturn]] void failToStart(const char* what) {
    throw std::runtime_error(std::string("cannot start the idle child: ") + what + " failed with error " +
                             std::to_string(GetLastError()));
}

/// A job whose processes end when its last handle is closed, as it is when this process ends.
hox::osdep::Handle jobThatEndsItsProcesses() {
    hox::osdep::Handle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) failToStart("CreateJobObject");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        failToStart("SetInformationJobObject");
    }
    return job;
}

/// This program again, created suspended and without standard streams: it never runs a line, and holds nothing of
/// this process's.
hox::osdep::Handle startIdleChild(HANDLE job) {
    const std::wstring program = thisProgram();
    std::wstring commandLine = L'"' + program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &child)) {
        failToStart("CreateProcess");
    }
    const hox::osdep::Handle thread(child.hThread);
    hox::osdep::Handle process(child.hProcess);
    if (!AssignProcessToJobObject(job, process.get())) {
        TerminateProcess(process.get(), 0);
        failToStart("AssignProcessToJobObject");
    }
    return process;
}

bool hasEnded(HANDLE process) {
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

} // namespace

TakenOverProcessId::TakenOverProcessId(hox::osdep::Handle process)
    : process_(std::move(process)), id_(GetProcessId(process_.get())) {
    if (active) throw std::logic_error("another process's id is taken over already");
    if (id_ == 0) throw std::runtime_error("there is no process whose id could be taken over");
    job_ = jobThatEndsItsProcesses();
    successor_ = startIdleChild(job_.get());
    successorId_ = GetProcessId(successor_.get());
    active = this;
    opening_.emplace(__imp_OpenProcess, open);
}

TakenOverProcessId::~TakenOverProcessId() {
    opening_.reset();
    active = nullptr;
    TerminateProcess(successor_.get(), 0);
    WaitForSingleObject(successor_.get(), INFINITE);
}

bool TakenOverProcessId::hasEnded() const {
    return test::hasEnded(process_.get());
}

bool TakenOverProcessId::successorLives() const {
    return !test::hasEnded(successor_.get());
}

HANDLE WINAPI TakenOverProcessId::open(DWORD access, BOOL inherit, DWORD id) {
    const TakenOverProcessId& self = *active;
    if (id == self.id_ && self.hasEnded()) id = self.successorId_;
    return self.opening_->original()(access, inherit, id);
}

} // namespace zu::test
