#pragma once

#include "zu/hox/osdep/IntervalTimer.h"
#include "zu/hox/osdep/Mutex.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace zu::vantor::qd {

class FifoWriteVariable;

/// Drains the FIFOs of its variables once a period, on a thread that starts with the first of them. One thread at a
/// time adds and removes, and never the poller's own.
class VariablePoller final : hox::osdep::IntervalTimer {
public:
    /// Reads the period from the machine's real-time settings.
    VariablePoller();
    /// Waits for the thread, so the loader lock must not be held.
    ~VariablePoller() override { stop(); }

    /// The variable may be polled before this returns. A failure leaves it out.
    void add(FifoWriteVariable& variable);

    /// Whether it had been added. It is not being polled once this has returned.
    bool remove(FifoWriteVariable& variable) noexcept;

private:
    class Interruption;

    void tick(std::uint32_t elapsedMicroseconds) noexcept override;

    /// Guards `variables_`, and is held through each tick. It is taken before the global lock.
    hox::osdep::Mutex lock_;
    std::vector<FifoWriteVariable*> variables_;
    /// Asks a tick that would go on to give the lock up.
    std::atomic<bool> lockWanted_ = false;
};

} // namespace zu::vantor::qd
