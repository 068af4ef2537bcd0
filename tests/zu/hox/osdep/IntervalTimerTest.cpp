#include "zu/hox/osdep/IntervalTimer.h"

#include "tests/support/Expect.h"
#include "tests/support/ReplacedImport.h"
#include "zu/hox/osdep/OSException.h"

#include <numeric>
#include <set>

#include <mmsystem.h>

extern "C" decltype(&timeSetEvent) __imp_timeSetEvent;

namespace zu::hox::osdep {
namespace {

using namespace std::chrono_literals;
using namespace test;

class Recorder : public IntervalTimer {
public:
    using IntervalTimer::IntervalTimer;
    ~Recorder() override { stop(); }

    void awaitTicks(std::size_t count) {
        ASSERT_TRUE(eventually([&] { return finished >= count; }));
    }

    std::chrono::milliseconds firstTickTakes = 0ms;
    std::atomic<std::size_t> begun = 0, finished = 0;
    /// To be read once it has stopped.
    std::vector<std::uint32_t> elapsed;
    std::set<std::thread::id> threads;

private:
    void tick(std::uint32_t microseconds) noexcept override {
        if (begun++ == 0) std::this_thread::sleep_for(firstTickTakes);
        elapsed.push_back(microseconds);
        threads.insert(std::this_thread::get_id());
        ++finished;
    }
};

TEST(IntervalTimer, RefusesUnknownModesAndShortIntervals) {
    const auto refusal = [](std::uint32_t interval, std::uint32_t mode) {
        return messageOf<exception::InvalidArgument2>([&] { Recorder(interval, IntervalTimerMode{mode}); });
    };
    const std::string tooShort = "Invalid argument(s): interval cannot be less than 10 milliseconds for low-level and "
                                 "1 millisecond for thread/sleep";
    EXPECT_EQ(refusal(10, 4), "Invalid argument(s): Invalid IntervalTimerMode");
    for (const std::uint32_t mode : {0, 2, 3}) EXPECT_EQ(refusal(9, mode), tooShort);
    EXPECT_EQ(refusal(0, 1), tooShort);
    EXPECT_EQ(refusal(1, 1), "(nothing thrown)");
}

TEST(IntervalTimer, AStartThatTheSystemRefusesWithoutAReasonIsStillAFailure) {
    const ReplacedImport refusal(__imp_timeSetEvent, [](UINT, UINT, LPTIMECALLBACK, DWORD_PTR, UINT) -> MMRESULT {
        SetLastError(0);
        return 0;
    });
    Recorder timer(10, IntervalTimerMode::Default);
    try {
        timer.start();
        ADD_FAILURE() << "nothing thrown";
    } catch (const WinError& error) {
        EXPECT_EQ(error.code(), 42u);
    }
    EXPECT_FALSE(timer.isRunning());
}

TEST(IntervalTimer, TicksOnOneOtherThreadAndNoFasterThanAsked) {
    for (const auto mode : {IntervalTimerMode::Default, IntervalTimerMode::OwnThread}) {
        Recorder timer(10, mode);
        const auto start = std::chrono::steady_clock::now();
        timer.start();
        timer.start();
        timer.awaitTicks(6);
        timer.stop();
        const std::chrono::microseconds reported(std::accumulate(timer.elapsed.begin() + 1, timer.elapsed.end(), 0));
        EXPECT_LE(reported, std::chrono::steady_clock::now() - start);
        EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
        EXPECT_GT(reported, 0us);
        EXPECT_EQ(timer.threads.size(), 1u);
        EXPECT_FALSE(timer.threads.contains(std::this_thread::get_id()));
    }
}

TEST(IntervalTimer, StopWaitsForARunningTickAndCanBeUndone) {
    for (const auto mode : {IntervalTimerMode::Default, IntervalTimerMode::OwnThread}) {
        Recorder timer(10, mode);
        timer.firstTickTakes = 50ms;
        timer.stop();
        timer.start();
        ASSERT_TRUE(eventually([&] { return timer.begun > 0; }));
        timer.stop();
        const std::size_t ticks = timer.finished;
        EXPECT_EQ(timer.begun, ticks);
        timer.start();
        timer.awaitTicks(ticks + 1);
    }
}

TEST(IntervalTimer, SkipsThePeriodsThatASlowTickMissed) {
    Recorder timer(10, IntervalTimerMode::OwnThread);
    timer.firstTickTakes = 35ms;
    timer.start();
    timer.awaitTicks(2);
    timer.stop();
    EXPECT_EQ(timer.elapsed[0], 10'000u);
    EXPECT_GE(timer.elapsed[1], 38'000u);
    EXPECT_GE(timer.overrunCount(), 3u);
}

} // namespace
} // namespace zu::hox::osdep
