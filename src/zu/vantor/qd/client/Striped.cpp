#include "zu/vantor/qd/client/Striped.h"

#include "zu/hox/osdep/Thread.h"

#include <ranges>

#include <windows.h>

namespace zu::vantor::qd {
namespace {

static_assert(sizeof(SRWLOCK) == sizeof(void*));

SRWLOCK* slimLock(void*& word) noexcept {
    return reinterpret_cast<SRWLOCK*>(&word);
}

/// Thread ids are multiples of 4 and mostly close together, so the threads of one process rarely share a stripe.
template <class Stripe>
Stripe& stripeOfThisThread(std::array<Stripe, 16>& stripes) noexcept {
    return stripes[GetCurrentThreadId() / 4 % stripes.size()];
}

} // namespace

CallTracker::Pass CallTracker::enter() noexcept {
    Stripe& stripe = stripeOfThisThread(stripes_);
    for (;;) {
        const std::uint32_t period = period_;
        Count& passes = stripe.passes[period % 2];
        ++passes;
        // A wait that has begun meanwhile may already have looked at this stripe.
        if (period_ == period) return Pass(&passes);
        --passes;
    }
}

void CallTracker::awaitEarlierCalls() noexcept {
    AcquireSRWLockExclusive(slimLock(waiting_));
    const std::uint32_t ending = period_++ % 2;
    for (const Stripe& stripe : stripes_) {
        while (stripe.passes[ending] != 0) hox::osdep::Sleep(1);
    }
    ReleaseSRWLockExclusive(slimLock(waiting_));
}

StripedLock::Shared::Shared(StripedLock& lock) noexcept : stripe_(stripeOfThisThread(lock.stripes_)) {
    AcquireSRWLockShared(slimLock(stripe_.word));
}

StripedLock::Shared::~Shared() {
    ReleaseSRWLockShared(slimLock(stripe_.word));
}

StripedLock::Exclusive::Exclusive(StripedLock& lock) noexcept : lock_(lock) {
    for (Stripe& stripe : lock_.stripes_) AcquireSRWLockExclusive(slimLock(stripe.word));
}

StripedLock::Exclusive::~Exclusive() {
    for (Stripe& stripe : lock_.stripes_ | std::views::reverse) ReleaseSRWLockExclusive(slimLock(stripe.word));
}

} // namespace zu::vantor::qd
