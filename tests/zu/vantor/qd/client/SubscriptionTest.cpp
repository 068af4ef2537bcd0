/*
 * Checks what ends a subscription and its callbacks: the cleanup of the session, close(), or a
 * disconnect from within a callback. The tests publish values through the engine and watch the
 * effects in OnData, which hands each notification to a function and ignores the value and time.
 */
#include "zu/vantor/qd/client/Subscription.h"

#include "tests/support/ConnectionTest.h"
#include "tests/support/Expect.h"

#include <atomic>
#include <functional>
#include <future>
#include <stdexcept>

namespace zu::test {
namespace {

using namespace std::chrono_literals;
using namespace vantor::qd;

class OnData final : public hox::RefCountedImplementation<Item::Callback> {
public:
    explicit OnData(std::function<void()> action) : action_(std::move(action)) {}
    void onData(const VarData*, const hox::AbsTime*) override { action_(); }

private:
    std::function<void()> action_;
};

class Subscription : public ConnectionTest {
protected:
    void subscribe(std::function<void()> onData) {
        subscription.connect(hox::makeRef<OnData>(std::move(onData)), hox::OrlixURL(path.c_str()), {});
    }

    OrlixSubscription subscription;
};

TEST_F(Subscription, ThatOutlivesItsSessionLeavesTheNextOneAlone) {
    engine::publish(path, 1.0);
    subscribe([] {});
    EXPECT_EQ((*subscription.use())->read().value.toDouble(), 1.0);
    EXPECT_EQ(subscription.latest()->value.toDouble(), 1.0);

    zu_vantor_qd_Cleanup();
    // The subscription was never closed, yet it gives neither a connection nor its last value once
    // the session is gone.
    EXPECT_FALSE(subscription.use());
    EXPECT_FALSE(subscription.latest());
    EXPECT_EQ(engine::liveSessions(), 0);

    // This opens one item in a new session. The old subscription must not attach itself to that
    // session, and closing it must leave the one item alive.
    getClient()->disconnectWhenProgramStops(connect());
    EXPECT_FALSE(subscription.use());
    subscription.close();
    EXPECT_EQ(engine::liveItems(), 1);
    EXPECT_EQ(host::cleanupProcedures(), 1u);
}

TEST_F(Subscription, ClosingWaitsForTheCallbackEvenWhileACallKeepsTheItemOpen) {
    std::atomic<bool> entered = false;
    std::atomic<bool> mayLeave = false;
    subscribe([&] {
        entered = true;
        EXPECT_TRUE(eventually([&] { return mayLeave.load(); }));
    });
    // Held to the end of the test, so close() cannot count on the item going away and has to wait
    // for the callback itself.
    const std::optional<Connection> call = subscription.use();
    engine::publish(path, 1.0);
    ASSERT_TRUE(eventually([&] { return entered.load(); }));

    auto closing = std::async(std::launch::async, [&] { subscription.close(); });
    EXPECT_EQ(closing.wait_for(50ms), std::future_status::timeout);
    // The future comes from std::async, so its destructor blocks until close() has returned, while
    // the two flags still exist.
    mayLeave = true;
}

using Callback = ConnectionTest;

TEST_F(Callback, MayThrowOrDisconnectItsOwnItem) {
    std::uint32_t refnum = 0;
    int laterCalls = 0;
    auto item = hox::makeRef<Item>(Item::Callbacks{
        hox::makeRef<OnData>([] { throw std::runtime_error("dropped"); }),
        hox::makeRef<OnData>([&] { getClient()->disconnect(refnum); }),
        hox::makeRef<OnData>([&] { ++laterCalls; }),
    });
    // The second callback reads refnum by reference, so it has to be set before the first value is
    // published.
    refnum = getClient()->connect(*item, hox::OrlixURL(path.c_str()), {});
    item = nullptr;

    engine::publish(path, 1.0);
    engine::publish(path, 2.0);
    engine::awaitEvents();
    // The value 1.0 reaches the third callback although the first threw and the second
    // disconnected the item. The value 2.0 finds the item gone, so the count stays at 1.
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(engine::liveItems(), 0);
}

} // namespace
} // namespace zu::test
