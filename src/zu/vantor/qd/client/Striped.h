#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/ScopedPtr.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// What every call on a connection passes through. Each thread works in a stripe of its own, on a cache line of its
// own, so that threads on different connections do not slow each other down.

namespace zu::vantor::qd {

/// Counts the calls under way, so that their owner can wait for those that began before a given moment. Entering
/// takes no lock and never waits, and a thread may hold several passes.
class CallTracker : hox::Noncopyable {
    using Count = std::atomic<std::uint32_t>;
    static void leave(Count* count) noexcept { --*count; }

public:
    using Pass = hox::Owned<Count*, leave>;

    constexpr CallTracker() noexcept = default;

    [[nodiscard]] Pass enter() noexcept;

    /// Returns once every pass that was given out before it was called is back, so the caller must hold none. Passes
    /// given out meanwhile are not waited for. One caller waits at a time.
    void awaitEarlierCalls() noexcept;

private:
    struct alignas(64) Stripe {
        /// The passes of the even and of the odd periods.
        std::array<Count, 2> passes{};
    };

    std::array<Stripe, 16> stripes_{};
    /// Odd and even by turns. Each wait ends one, so that the passes of the next do not keep it waiting.
    alignas(64) std::atomic<std::uint32_t> period_ = 0;
    /// Held by the one that waits.
    void* waiting_ = nullptr;
};

/// A lock for what is read far more often than it is changed. Readers of different stripes never touch the same
/// memory; a writer takes every stripe. It is not re-entrant, and whoever holds it calls neither the host nor the
/// stack.
class StripedLock : hox::Noncopyable {
    struct alignas(64) Stripe {
        void* word = nullptr;
    };

public:
    class [[nodiscard]] Shared : hox::Noncopyable {
    public:
        explicit Shared(StripedLock& lock) noexcept;
        ~Shared();

    private:
        Stripe& stripe_;
    };

    class [[nodiscard]] Exclusive : hox::Noncopyable {
    public:
        explicit Exclusive(StripedLock& lock) noexcept;
        ~Exclusive();

    private:
        StripedLock& lock_;
    };

private:
    std::array<Stripe, 16> stripes_{};
};

} // namespace zu::vantor::qd
