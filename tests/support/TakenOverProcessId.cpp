#include "tests/support/TakenOverProcessId.h"

#include <stdexcept>
#include <string>

extern "C" decltype(&OpenProcess) __imp_OpenProcess;

namespace zu::test {
namespace {

const TakenOverProcessId* active = nullptr;

/// This program again, created suspended: it never runs a line, and lives until it is ended.
PROCESS_INFORMATION startIdleChild() {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    std::wstring commandLine = L'"' + program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &child)) {
        throw std::runtime_error("cannot start a child process: error " + std::to_string(GetLastError()));
    }
    return child;
}

bool hasEnded(HANDLE process) {
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

} // namespace

TakenOverProcessId::TakenOverProcessId(hox::osdep::Handle process)
    : process_(std::move(process)), id_(GetProcessId(process_.get())) {
    if (id_ == 0) throw std::runtime_error("there is no process whose id could be taken over");
    const PROCESS_INFORMATION child = startIdleChild();
    const hox::osdep::Handle thread(child.hThread);
    successor_.reset(child.hProcess);
    successorId_ = child.dwProcessId;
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
