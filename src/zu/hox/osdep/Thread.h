#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/Handle.h"

#include <cstdint>

namespace zu::hox::osdep {

/// A thread whose body is `run`. One owning thread starts and joins it.
/// A subclass whose thread may still run tells it to stop and joins it in its own destructor.
class Thread : Noncopyable {
public:
    virtual ~Thread() = default;

    /// `name`, which may be null, is shown by debuggers; a stack size of 0 is the default. Raises `WinError`.
    void start(const char* name = nullptr, std::uint32_t stackSize = 0);

    /// Waits, without limit, until the thread has ended. Does nothing when none is started.
    void join() noexcept;

    /// True from `start` until `join`.
    bool isStarted() const noexcept { return handle_ != nullptr; }

    /// Both are set before `run` begins.
    void* handle() const noexcept { return handle_.get(); }
    std::uint32_t id() const noexcept { return id_; }

protected:
    /// Returns the exit code. There is nobody to catch an exception from here, so none may leave.
    virtual std::uint32_t run() noexcept = 0;

private:
    static unsigned enter(void* self) noexcept;

    Handle handle_;
    unsigned id_ = 0;
};

/// Names a thread for debuggers, where the system can.
void SetThreadName(std::uint32_t threadId, const char* name) noexcept;

void Sleep(std::uint32_t milliseconds) noexcept;

} // namespace zu::hox::osdep
