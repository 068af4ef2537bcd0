/*
 * Checks how long the configuration cache lives between startup and cleanup, and which requests
 * share one configuration object. The fixture holds one startup for the length of a test, so each
 * test must leave the calls balanced.
 */
#include "zu/vantor/qd/ConfigCache.h"
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu_vantor_qd.h"

#include <future>

namespace zu::vantor::tagcfg {
namespace {

class Cache : public ConfigTest {
protected:
    Cache() { zu_vantor_qd_Startup(); }
    // Runs before the base destructor, which expects that no session is left open.
    ~Cache() override { zu_vantor_qd_Cleanup(); }
};

TEST_F(Cache, LastsFromTheFirstStartupToTheLastCleanupAndItsObjectsLonger) {
    // Startup alone does not touch the store.
    EXPECT_EQ(control().calls(), 0);
    const auto first = qd::getConfigCacheRef().getLocal();
    zu_vantor_qd_Startup();
    zu_vantor_qd_Cleanup();
    EXPECT_EQ(qd::getConfigCacheRef().getLocal(), first);

    zu_vantor_qd_Cleanup();
    EXPECT_EQ(test::messageOf<hox::exception::InvalidOperation2>(qd::getConfigCacheRef),
              "Invalid operation: You must call startup before calling getConfigCacheRef!");
    EXPECT_TRUE(first->processExists(L"P"));

    // Also pairs with the cleanup in the fixture's destructor.
    zu_vantor_qd_Startup();
    // `first` is still held, so the new object cannot have its address by chance.
    EXPECT_NE(qd::getConfigCacheRef().getLocal(), first);
}

TEST_F(Cache, OpensEachMachineOnceAndTriesAgainAfterAFailure) {
    auto& cache = qd::getConfigCacheRef();
    EXPECT_EQ(codeOf([&] { cache.getRemote(L"plant"); }), 0x800706BA);

    installed.addMachine(L"plant");
    // The two names differ only in case and may be asked for at the same time, yet must lead to
    // one object.
    auto onAnotherThread = std::async(std::launch::async, [&] { return cache.getRemote(L"PLANT"); });
    const auto plant = cache.getRemote(L"plant");
    EXPECT_EQ(onAnotherThread.get(), plant);
    EXPECT_FALSE(plant->processExists(L"P"));

    const auto thisMachine = cache.getRemote(L"localhost");
    EXPECT_TRUE(thisMachine->processExists(L"P"));
    EXPECT_NE(thisMachine, cache.getLocal());
}

} // namespace
} // namespace zu::vantor::tagcfg
