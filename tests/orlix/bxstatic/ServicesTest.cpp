#include "orlix/Quality.h"
#include "orlix/bxstatic/OrlixManager.h"
#include "standins/stack/bxsock/Control.h"
#include "tests/support/InstalledService.h"
#include "zu/hox/exception/Exception.h"

#include <gtest/gtest.h>

namespace oru {
namespace {

using zu::hox::exception::ServiceFailure;
using zu::test::InstalledService;
using zu::test::ServiceBehaviour;
namespace sockets = zu::standins::sockets;

TEST(StackQuality, IsJudgedByTwoSeparateRules) {
    EXPECT_TRUE(isGoodQuality(0) && isGoodQuality(0x1F20000F00));
    EXPECT_FALSE(isGoodQuality(0x1000) || isGoodQuality(0x2000000000));
    EXPECT_FALSE(isBadQuality(0x1FFFFFFFFF, 0));
    EXPECT_TRUE(isBadQuality(0x2000000000, 0) && isBadQuality(1ull << 63, 1) && isBadQuality(0, -1));
}

TEST(Services, StartOnceAndStop) {
    const InstalledService service;
    EXPECT_EQ(StartService(service.name()), 0);
    const std::uint32_t process = service.processId();
    EXPECT_EQ(StartService(service.name()), 0);
    EXPECT_EQ(service.processId(), process);
    StopService(service.name());
    EXPECT_TRUE(service.isStopped());
    EXPECT_THROW(StartService(L"ZUMissing"), ServiceFailure);
}

TEST(Services, StoppingFailsOnlyForOneThatStillRuns) {
    const InstalledService service(ServiceBehaviour::RefusesToStop);
    EXPECT_NO_THROW(StopService(L"ZUMissing"));
    EXPECT_NO_THROW(StopService(service.name()));
    const RunService running(service.name());
    EXPECT_THROW(StopService(service.name()), ServiceFailure);
}

TEST(Services, OneThatNeverAnnouncesItselfIsGivenUpOn) {
    const InstalledService service(ServiceBehaviour::NeverReady);
    EXPECT_THROW(RunService{service.name()}, ServiceFailure);
}

TEST(OrlixManager, StopsOnlyTheSocketLayerThatItStarted) {
    for (const bool startSockets : {false, true}) {
        const OrlixManager manager(startSockets, false, false, false);
        EXPECT_EQ(sockets::users(), startSockets ? 1 : 0);
    }
    EXPECT_EQ(sockets::users(), 0);
}

TEST(OrlixManager, StartsServicesInOrderUpToOneThatFailsAndLeavesThemRunning) {
    const InstalledService classAds(ServiceBehaviour::Normal, L"BxClassAds");
    const InstalledService morvast(ServiceBehaviour::Normal, L"BxMorvastServer");
    OrlixManager(false, true, true, true);
    EXPECT_TRUE(classAds.isRunning());
    EXPECT_TRUE(morvast.isStopped());

    const InstalledService timeSync(ServiceBehaviour::Normal, L"BxTimeSync");
    OrlixManager(false, true, true, true);
    EXPECT_TRUE(timeSync.isRunning() && morvast.isRunning());
}

} // namespace
} // namespace oru
