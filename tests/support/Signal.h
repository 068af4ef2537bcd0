#pragma once

#include "zu/hox/osdep/Handle.h"

#include <windows.h>

namespace zu::test {

/// What one thread waits for and another gives, made of a kernel event. The semaphores and latches of this compiler's
/// standard library can miss a wake-up when they have no futex beneath them, and then a test hangs.
class Signal {
public:
    /// One that is given to one waiter at a time, as a semaphore of one; or one that stays given, as a latch.
    enum class Kind { OneAtATime, Lasting };

    explicit Signal(Kind kind) : event_(CreateEventW(nullptr, kind == Kind::Lasting, false, nullptr)) {}

    void give() const { SetEvent(event_.get()); }
    void await() const { WaitForSingleObject(event_.get(), INFINITE); }

private:
    const hox::osdep::Handle event_;
};

} // namespace zu::test
