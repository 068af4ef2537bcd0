/*
 * Tests flushing of pending writes, both in the background and as one blocking call.
 * FlushAllConnections gives out a refnum and fires an occurrence when the flush has ended;
 * FinishFlushAllConnections then collects the result and retires the refnum. Tests keep a flush
 * running by pausing the sending or by holding the stack's flush call, and must release it before
 * they collect.
 */
#include "orlix/bxstatic/VarData.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/Expect.h"

#include <future>

namespace zu::test {
namespace {

using namespace std::chrono_literals;
using engine::Call;

class Flush : public ConnectionTest {
protected:
    /// The result and the timed-out flag.
    using Ending = std::pair<std::uint32_t, std::uint32_t>;

    // Without an argument the timeout is 0, which sets no limit: such a flush outlasts one of 20
    // ms below.
    std::uint32_t start(std::uint32_t timeout = 0) const {
        std::uint32_t refnum = 0;
        EXPECT_EQ(zu_vantor_qd_FlushAllConnections(timeout, &occurrence, &refnum), 0);
        return refnum;
    }

    static Ending finish(std::uint32_t refnum) {
        // The marker reveals whether the call wrote the flag at all. A refused refnum must leave
        // it alone.
        std::uint32_t timedOut = untouched;
        const std::int32_t result = zu_vantor_qd_FinishFlushAllConnections(refnum, &timedOut);
        return {result, timedOut};
    }

    Ending run(std::uint32_t timeout = 0) const {
        const std::uint32_t refnum = start(timeout);
        EXPECT_TRUE(host::waitFor(occurrence));
        return finish(refnum);
    }

    void leaveAWriteUnsent() const {
        engine::pauseSending(true);
        write(connect(), host::Variant(5.0));
    }

    const std::uint32_t occurrence = host::newOccurrence();
};

TEST_F(Flush, EndsWhenTheWritesAreSentOrTheTimeIsUp) {
    leaveAWriteUnsent();
    const std::uint32_t patient = start();
    EXPECT_EQ(run(20), Ending(0, 1));
    // The flush that timed out has been collected and has removed its clean-up procedure, so this
    // one belongs to the patient flush.
    EXPECT_EQ(host::cleanupProcedures(), 1u);

    auto ending = std::async(std::launch::async, finish, patient);
    // Finishing early blocks until the flush has ended.
    EXPECT_EQ(ending.wait_for(20ms), std::future_status::timeout);
    engine::pauseSending(false);
    EXPECT_EQ(ending.get(), Ending(0, 0));
    // Both flushes share the occurrence: one firing for the time-out and one for the patient
    // flush.
    EXPECT_EQ(host::timesFired(occurrence), 2);
    EXPECT_EQ(host::cleanupProcedures(), 0u);

    EXPECT_EQ(finish(patient), Ending(0x8ABC701C, untouched));
    EXPECT_EQ(finish(0), Ending(0x8ABC701D, untouched));
}

TEST_F(Flush, OnlyAFailureOfTheStackIsReportedAsOne) {
    // The time-out code of the stack becomes the flag with a result of 0, and a positive code such
    // as 1 counts as success. The blocking call has no flag and returns 0 for both.
    const std::pair<std::uint32_t, Ending> cases[] = {{0x80001234, {0x80001234, 0}}, {0x8ABC0009, {0, 1}}, {1, {0, 0}}};
    for (const auto& [stackResult, ending] : cases) {
        engine::fail(Call::Flush, code(stackResult));
        EXPECT_EQ(run(), ending);
        EXPECT_EQ(zu_vantor_qd_FlushAllConnectionsNoTimeout(), code(ending.first));
    }
}

// Starting still succeeds, as start() expects. The error is delivered only on finishing, so a
// program that waits for the occurrence does not hang.
TEST_F(Flush, WithoutASessionTheOccurrenceStillFires) {
    host::setSessionAvailable(false);
    EXPECT_EQ(run(), Ending(0x8BBB0044, 0));
    EXPECT_EQ(zu_vantor_qd_FlushAllConnectionsNoTimeout(), code(0x8BBB0044));
}

TEST_F(Flush, AStoppingProgramUnfilesItsFlushBeforeItWaitsForIt) {
    engine::hold(Call::Flush, true);
    const std::uint32_t refnum = start();
    auto stopping = std::async(std::launch::async, host::stopProgram);

    // Its refnum is given out again as soon as it is unfiled.
    ASSERT_TRUE(eventually([] { return host::cleanupProcedures() == 0; }));
    EXPECT_TRUE(eventually([&] { return start() == refnum; }));
    // The refnum is already free while the stop itself still waits for the held flush.
    EXPECT_EQ(stopping.wait_for(0s), std::future_status::timeout);
    engine::hold(Call::Flush, false);
    stopping.get();
    EXPECT_EQ(finish(refnum), Ending(0x8ABC701C, untouched));
}

TEST_F(Flush, TheLastCleanupWaitsForARunningFlush) {
    engine::hold(Call::Flush, true);
    const std::uint32_t refnum = start();
    // The flush must have reached the stack before the cleanup starts, or there would be nothing
    // to wait for.
    EXPECT_TRUE(eventually([] { return engine::heldCalls() == 1; }));
    auto cleanup = std::async(std::launch::async, zu_vantor_qd_Cleanup);
    EXPECT_EQ(cleanup.wait_for(20ms), std::future_status::timeout);
    // The sockets stay in use for as long as the flush runs.
    EXPECT_EQ(sockets::users(), 1);

    engine::hold(Call::Flush, false);
    cleanup.get();
    // The result outlives the session and can still be collected.
    EXPECT_EQ(finish(refnum), Ending(0, 0));
}

} // namespace
} // namespace zu::test
