#include "tests/support/ConnectionTest.h"

namespace zu::test {
namespace {

std::string newUrl() {
    static int variables = 0;
    return R"(\\plant\tanks\level)" + std::to_string(++variables);
}

void restoreEngine() {
    for (int call = 0; call <= static_cast<int>(engine::Call::Flush); ++call) {
        engine::fail(static_cast<engine::Call>(call), 0);
        engine::hold(static_cast<engine::Call>(call), false);
    }
    engine::pauseEvents(false);
    engine::pauseSending(false);
    engine::deliverEventsEarly(false);
}

} // namespace

ConnectionTest::ConnectionTest() : url(newUrl()) {
    zu_vantor_qd_Startup();
}

ConnectionTest::~ConnectionTest() {
    restoreEngine();
    host::stopProgram();
    // The test may have made the last clean-up itself, and a new session since.
    zu_vantor_qd_Cleanup();
    zu_vantor_qd_Startup();
    zu_vantor_qd_Cleanup();
    EXPECT_EQ(engine::liveItems(), 0);
    EXPECT_EQ(engine::liveSessions(), 0);
    EXPECT_EQ(sockets::users(), 0);
    EXPECT_EQ(host::sessionReferences(), 0);
}

std::uint32_t ConnectionTest::startConnecting(const Request& request) const {
    std::uint32_t refnum = 0;
    std::uint32_t isError = untouched;
    EXPECT_EQ(zu_vantor_qd_Connect3(url.c_str(), request.timestamps, request.access, request.byteLimit,
                                    request.valueLimit, 0, request.readOccurrence, request.writeOccurrence,
                                    request.blockingRead, &refnum, &isError),
              0);
    EXPECT_EQ(isError, 0u);
    return refnum;
}

std::uint32_t ConnectionTest::connect(const Request& request) const {
    const std::uint32_t refnum = startConnecting(request);
    engine::awaitEvents();
    return refnum;
}

ConnectionTest::Reading ConnectionTest::read(std::uint32_t refnum, const host::Variant& variant) {
    Reading reading;
    reading.outcome.code = zu_vantor_qd_Read3(refnum, variant.get(), &reading.quality, &reading.timestamp,
                                              &reading.outcome.isError, &reading.readFlagClear);
    return reading;
}

ConnectionTest::Outcome ConnectionTest::write(std::uint32_t refnum, const host::Variant& variant) {
    Outcome outcome{};
    outcome.code = zu_vantor_qd_Write2(refnum, variant.get(), &outcome.isError);
    return outcome;
}

} // namespace zu::test
