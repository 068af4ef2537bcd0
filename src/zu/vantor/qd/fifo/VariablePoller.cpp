#include "zu/vantor/qd/fifo/VariablePoller.h"

#include "zu/hox/osdep/IniFile.h"
#include "zu/vantor/qd/fifo/FifoWriteVariable.h"

namespace zu::vantor::qd {
namespace {

constexpr std::uint32_t defaultPollMilliseconds = 10;

std::uint32_t pollMilliseconds() {
    const hox::osdep::IniFile settings("c:\\zu-rt.ini", "QDRT");
    const std::uint32_t configured = settings.getInteger("netvar.pollrate").value_or(0);
    return configured != 0 ? configured : defaultPollMilliseconds;
}

} // namespace

/// Holds the lock, which it gets from a running tick once each variable has had its turn.
class VariablePoller::Interruption : hox::Noncopyable {
public:
    explicit Interruption(VariablePoller& poller) noexcept : poller_(poller) {
        poller_.lockWanted_ = true;
        poller_.lock_.lock();
        poller_.lockWanted_ = false;
    }
    ~Interruption() { poller_.lock_.unlock(); }

private:
    VariablePoller& poller_;
};

VariablePoller::VariablePoller()
    : IntervalTimer(pollMilliseconds(), hox::osdep::IntervalTimerMode::OwnThread, "RTVariablePollingThread") {}

void VariablePoller::add(FifoWriteVariable& variable) {
    // The first tick comes at once. It waits for the lock, and so finds the variable.
    const Interruption interruption(*this);
    start();
    variables_.push_back(&variable);
}

bool VariablePoller::remove(FifoWriteVariable& variable) noexcept {
    const Interruption interruption(*this);
    return std::erase(variables_, &variable) != 0;
}

void VariablePoller::tick(std::uint32_t) noexcept {
    const hox::osdep::ScopedLock lock(lock_);
    bool more = false;
    do {
        more = false;
        for (FifoWriteVariable* variable : variables_) more |= variable->pollAndWrite();
    } while (more && !lockWanted_);
}

} // namespace zu::vantor::qd
