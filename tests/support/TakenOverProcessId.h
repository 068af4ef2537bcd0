#pragma once

#include "tests/support/ReplacedImport.h"
#include "zu/hox/osdep/Handle.h"

#include <optional>

namespace zu::test {

/// Does at once what Wine does soon after a process has ended: it gives the process's id to a new process. While this
/// lives, opening the id of `process` once that process has ended opens an idle child of this program instead, which
/// nothing but this ends, and which ends with this program should this program end first. One lives at a time.
class TakenOverProcessId : hox::Noncopyable {
public:
    /// Throws `std::runtime_error` when there is no process or the child cannot be started, and `std::logic_error`
    /// when another lives.
    explicit TakenOverProcessId(hox::osdep::Handle process);
    ~TakenOverProcessId();

    /// Whether the process whose id is taken over has ended.
    bool hasEnded() const;
    /// Whether the process that took the id over still runs.
    bool successorLives() const;

private:
    static HANDLE WINAPI open(DWORD access, BOOL inherit, DWORD id);

    hox::osdep::Handle process_;
    DWORD id_;
    hox::osdep::Handle job_;
    hox::osdep::Handle successor_;
    DWORD successorId_ = 0;
    std::optional<ReplacedImport<decltype(OpenProcess)>> opening_;
};

} // namespace zu::test
