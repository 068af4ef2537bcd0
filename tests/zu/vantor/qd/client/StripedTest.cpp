/*
 * Runs CallTracker and StripedLock on real threads to check whom a wait waits for and whom a lock
 * keeps out. The passes are held in optionals, so that the test decides when each call ends.
 */
#include "zu/vantor/qd/client/Striped.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace zu::vantor::qd {
namespace {

using namespace std::chrono_literals;

TEST(CallTracker, AWaitEndsWithTheCallsThatBeganBeforeItAndNoLater) {
    CallTracker calls;
    std::optional<CallTracker::Pass> earlier = calls.enter();
    // From another thread, which would have a stripe of its own.
    std::optional<CallTracker::Pass> elsewhere = std::async(std::launch::async, [&] { return calls.enter(); }).get();
    auto wait = std::async(std::launch::async, [&] { calls.awaitEarlierCalls(); });
    // The pause also gives the waiting thread time to begin, so that the pass taken next counts as
    // later.
    EXPECT_EQ(wait.wait_for(20ms), std::future_status::timeout);

    std::optional<CallTracker::Pass> later = calls.enter();
    earlier.reset();
    EXPECT_EQ(wait.wait_for(20ms), std::future_status::timeout);
    elsewhere.reset();
    wait.get();

    // The next wait is for the later one.
    wait = std::async(std::launch::async, [&] { calls.awaitEarlierCalls(); });
    EXPECT_EQ(wait.wait_for(20ms), std::future_status::timeout);
    later.reset();
    wait.get();
}

TEST(StripedLock, AWriterExcludesEveryReader) {
    StripedLock lock;
    std::atomic<int> readers = 0;
    std::atomic<bool> overlap = false;
    std::atomic<bool> writing = false;
    std::atomic<bool> stop = false;
    // Declared after the lock and the flags, so that the threads are joined before those are
    // destroyed.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            while (!stop) {
                const StripedLock::Shared shared(lock);
                // Reader and writer each announce themselves before looking for the other. If both
                // have done so before either looks, the first to look sees the other.
                ++readers;
                if (writing) overlap = true;
                --readers;
            }
        });
    }
    for (int round = 0; round < 2000; ++round) {
        const StripedLock::Exclusive exclusive(lock);
        writing = true;
        if (readers != 0) overlap = true;
        writing = false;
    }
    stop = true;
    EXPECT_FALSE(overlap);
}

} // namespace
} // namespace zu::vantor::qd
