#include "orlix/bxstatic/VarData.h"
#include "tests/support/ConnectionTest.h"
#include "tests/support/Expect.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace zu::test {
namespace {

using namespace std::chrono_literals;
using engine::Call;

class Session : public ConnectionTest {
protected:
    /// A write of 5 that stays inside the stack until it is let go.
    static std::future<Outcome> startHeldWrite(std::uint32_t refnum) {
        engine::hold(Call::Write, true);
        auto outcome = std::async(std::launch::async, [=] { return write(refnum, host::Variant(5.0)); });
        EXPECT_TRUE(eventually([] { return engine::heldCalls() == 1; }));
        return outcome;
    }

    std::uint32_t connectForThisProgram() const {
        const std::uint8_t no = 0;
        const std::uint32_t noOccurrence = 0;
        host::Error error;
        return zu_vantor_qd_Connect(url.c_str(), &no, &no, &noOccurrence, &error);
    }

    static std::int32_t probe(std::uint32_t refnum) { return zu_vantor_qd_GetCurrentErrorStatus(refnum, nullptr); }
};

TEST_F(Session, BeginsWithTheFirstConnectionAndEndsWithTheLastCleanup) {
    EXPECT_EQ(zu_vantor_qd_fpb_Initialize(), 0);
    EXPECT_EQ(sockets::users(), 0);
    const std::uint32_t refnum = connect();
    connect();
    EXPECT_EQ(sockets::users(), 1);

    zu_vantor_qd_Cleanup();
    EXPECT_EQ(probe(refnum), 0);
    EXPECT_EQ(zu_vantor_qd_fpb_Finalize(), 0);
    EXPECT_EQ(engine::liveItems(), 0);
    EXPECT_EQ(sockets::users(), 0);
    EXPECT_EQ(probe(refnum), code(0x8ABC701C));
}

TEST_F(Session, NeedsNoStartupAndSurvivesAnUnmatchedCleanup) {
    zu_vantor_qd_Cleanup();
    const std::uint32_t refnum = connect();
    zu_vantor_qd_Cleanup();
    EXPECT_EQ(probe(refnum), 0);

    zu_vantor_qd_Startup();
    zu_vantor_qd_Cleanup();
    EXPECT_EQ(engine::liveSessions(), 0);
}

TEST_F(Session, ThatCannotBeBuiltIsNotKept) {
    host::setSessionAvailable(false);
    host::Error error;
    EXPECT_EQ(probe(1), code(0x8BBB0044));
    EXPECT_FALSE(zu_vantor_qd_IsSubscriptionGood(1, &error));
    EXPECT_EQ(std::pair(+error.status, error.code), std::pair(1, code(0x8BBB0044)));
    EXPECT_EQ(error.sourceText(), "zu_vantor_qd_IsSubscriptionGood");

    host::setSessionAvailable(true);
    engine::fail(Call::NewSession, -1);
    EXPECT_EQ(probe(1), code(0x80004005));
    EXPECT_EQ(sockets::users(), 0);
    EXPECT_EQ(host::sessionReferences(), 0);

    engine::fail(Call::NewSession, 0);
    EXPECT_EQ(connect(), 1u);
}

TEST_F(Session, ACleanupProcedureThatOutlivesItStartsNoOther) {
    connectForThisProgram();
    zu_vantor_qd_Cleanup();
    ASSERT_EQ(host::cleanupProcedures(), 1u);
    host::stopProgram();
    EXPECT_EQ(engine::liveSessions(), 0);
}

TEST_F(Session, ACleanupProcedureThatOutlivesItSparesTheNextHolderOfItsRefnum) {
    const std::uint32_t refnum = connectForThisProgram();
    zu_vantor_qd_Cleanup();
    ASSERT_EQ(connect(), refnum);
    const std::uint32_t current = connectForThisProgram();
    host::stopProgram();
    EXPECT_EQ(probe(refnum), 0);
    EXPECT_EQ(probe(current), code(0x8ABC701C));
}

TEST_F(Session, ADisconnectLetsARunningCallFinish) {
    const std::uint32_t occurrence = host::newOccurrence();
    const std::uint32_t refnum = connect({.readOccurrence = occurrence, .blockingRead = true});
    auto outcome = startHeldWrite(refnum);

    EXPECT_EQ(zu_vantor_qd_Disconnect2(refnum), 0);
    EXPECT_EQ(probe(refnum), code(0x8ABC701C));
    EXPECT_EQ(engine::liveItems(), 1);
    engine::publish(path, 1.0);
    engine::awaitEvents();
    EXPECT_EQ(host::timesFired(occurrence), 1) << "it was woken after it had been disconnected";

    engine::hold(Call::Write, false);
    EXPECT_EQ(outcome.get(), (Outcome{0, 0}));
    EXPECT_EQ(engine::valueOf(path).toDouble(), 5.0);
    EXPECT_EQ(engine::liveItems(), 0);
}

TEST_F(Session, TheLastCleanupWaitsForARunningCallAndBlocksNoOther) {
    const std::uint32_t refnum = connect();
    auto outcome = startHeldWrite(refnum);
    auto cleanup = std::async(std::launch::async, zu_vantor_qd_Cleanup);

    EXPECT_TRUE(eventually([&] { return probe(refnum) != 0; }));
    const std::uint32_t next = connect();
    EXPECT_EQ(cleanup.wait_for(50ms), std::future_status::timeout);
    EXPECT_EQ(engine::liveItems(), 2);

    engine::hold(Call::Write, false);
    EXPECT_EQ(outcome.get(), (Outcome{0, 0}));
    cleanup.get();
    EXPECT_EQ(engine::liveItems(), 1);
    EXPECT_EQ(probe(next), 0);
}

TEST_F(Session, ALastCleanupWaitsForNoCallOfTheNextSession) {
    engine::pauseSending(true);
    // The first session's last clean-up waits for a held read.
    const std::uint32_t first = connect();
    engine::hold(Call::Read, true);
    auto reading = std::async(std::launch::async, [=] {
        const host::Variant received;
        return read(first, received).outcome;
    });
    ASSERT_TRUE(eventually([] { return engine::heldCalls() == 1; }));
    auto firstCleanup = std::async(std::launch::async, zu_vantor_qd_Cleanup);
    ASSERT_TRUE(eventually([&] { return probe(first) != 0; }));

    // A second session leaves a write unsent and is cleaned up meanwhile.
    zu_vantor_qd_Startup();
    const std::uint32_t second = connect();
    EXPECT_EQ(write(second, host::Variant(5.0)), (Outcome{0, 0}));
    auto secondCleanup = std::async(std::launch::async, zu_vantor_qd_Cleanup);
    ASSERT_TRUE(eventually([&] { return probe(second) != 0; }));

    // A third session's flush waits for that write until the second session has closed its connection.
    zu_vantor_qd_Startup();
    auto flushing = std::async(std::launch::async, zu_vantor_qd_FlushAllConnectionsNoTimeout);
    flushing.wait_for(50ms);

    engine::hold(Call::Read, false);
    reading.get();
    firstCleanup.get();
    const bool secondEnded = secondCleanup.wait_for(2s) == std::future_status::ready;
    engine::pauseSending(false);
    EXPECT_EQ(flushing.get(), 0);
    secondCleanup.get();
    EXPECT_TRUE(secondEnded) << "the second session's clean-up waited for the third session's flush";
}

TEST_F(Session, ReadsAndWritesRaceDisconnectCleanupAndReconnect) {
    constexpr int rounds = 300;
    constexpr std::uint32_t connections = 3;
    const std::string text = "a value with a payload";
    const std::uint32_t occurrence = host::newOccurrence();
    std::atomic<int> successes = 0;
    engine::publish(path, std::string_view(text));

    const auto work = [&](std::stop_token stop) {
        const host::Variant written(text);
        for (std::uint32_t turn = 0; !stop.stop_requested(); ++turn) {
            const std::uint32_t refnum = turn % connections + 1;
            const host::Variant received;
            const std::uint32_t readCode = read(refnum, received).outcome.code;
            for (const std::uint32_t result : {readCode, write(refnum, written).code}) {
                ASSERT_TRUE(result == 0 || result == 0x8ABC701C) << std::hex << result;
            }
            if (readCode != 0) continue;
            ASSERT_EQ(received.text(), text);
            ++successes;
        }
    };
    std::vector<std::jthread> workers;
    for (int thread = 0; thread < 4; ++thread) workers.emplace_back(work);

    for (int round = 0; round < rounds; ++round) {
        const Request request{.readOccurrence = occurrence, .writeOccurrence = occurrence, .blockingRead = true};
        for (std::uint32_t connection = 0; connection < connections; ++connection) startConnecting(request);
        const int before = successes;
        ASSERT_TRUE(eventually([&] { return successes > before; }));
        EXPECT_EQ(zu_vantor_qd_Disconnect2(round % connections + 1), 0);
        startConnecting(request);
        zu_vantor_qd_Cleanup();
        ASSERT_EQ(engine::liveItems(), 0);
        zu_vantor_qd_Startup();
    }
}

} // namespace
} // namespace zu::test
