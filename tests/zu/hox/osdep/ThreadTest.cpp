#include "zu/hox/osdep/Thread.h"

#include "zu/hox/osdep/CallQPC.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/hox/osdep/SpinLock.h"

#include <array>
#include <functional>

#include <gtest/gtest.h>
#include <windows.h>

namespace zu::hox::osdep {
namespace {

struct Worker : Thread {
    std::function<void()> body;

    std::uint32_t run() noexcept override {
        body();
        return 0;
    }
};

TEST(Thread, KnowsItselfFromItsFirstInstructionAndRunsAgainAfterAJoin) {
    Worker worker;
    int runs = 0;
    worker.body = [&] { runs += worker.id() == GetCurrentThreadId() && GetThreadId(worker.handle()) == worker.id(); };
    for (const char* name : {"Named", static_cast<const char*>(nullptr)}) {
        worker.start(name);
        EXPECT_TRUE(worker.isStarted());
        worker.join();
        EXPECT_FALSE(worker.isStarted());
    }
    EXPECT_EQ(runs, 2);
}

/// Counts to 400 on four threads, giving the others a chance to interfere with every step.
int countUnder(auto withLock) {
    int total = 0;
    std::array<Worker, 4> workers;
    for (Worker& worker : workers) {
        worker.body = [&] {
            for (int i = 0; i < 100; ++i) {
                withLock([&] {
                    const int seen = total;
                    SwitchToThread();
                    total = seen + 1;
                });
            }
        };
        worker.start();
    }
    for (Worker& worker : workers) worker.join();
    return total;
}

TEST(Locks, KeepOtherThreadsOut) {
    Mutex mutex;
    const auto withMutexTwice = [&](auto step) {
        const ScopedLock outer(mutex), inner(mutex);
        step();
    };
    EXPECT_EQ(countUnder(withMutexTwice), 400);

    SpinLock::Word word;
    const auto withSpinLock = [&](auto step) {
        const SpinLock lock(word);
        step();
    };
    EXPECT_EQ(countUnder(withSpinLock), 400);
}

TEST(CallQPC, ConvertsTheCounterToTheUnitAskedFor) {
    const std::uint64_t frequency = GetQPCFrequency();
    LARGE_INTEGER before, after;
    QueryPerformanceCounter(&before);
    const auto seconds = static_cast<double>(CallQPC(frequency, 1)) / 1e9;
    QueryPerformanceCounter(&after);
    EXPECT_GE(seconds + 1e-6, static_cast<double>(before.QuadPart) / static_cast<double>(frequency));
    EXPECT_LE(seconds - 1e-6, static_cast<double>(after.QuadPart) / static_cast<double>(frequency));
}

} // namespace
} // namespace zu::hox::osdep
