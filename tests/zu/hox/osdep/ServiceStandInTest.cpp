#include "standins/service/ServiceInstaller.h"
#include "standins/service/ServiceProcess.h"

#include "tests/support/Expect.h"
#include "tests/support/InstalledService.h"
#include "tests/support/TakenOverProcessId.h"
#include "zu/hox/osdep/Daemon.h"

namespace zu::test {
namespace {

using hox::osdep::StartDaemon;
using hox::osdep::StopDaemon;

TEST(ServiceStandIn, IsRemovedWithTheProcessOfItsOwnThatStillRuns) {
    const InstalledService service(ServiceBehaviour::RefusesToStop);
    StartDaemon(service.name());
    const hox::osdep::Handle process = service.process();
    ASSERT_TRUE(process);
    standins::service::uninstall(service.name());
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(service.processId(), 0u);
}

TEST(ServiceStandIn, IsRemovedWithoutEndingAProcessThatTookOverTheIdOfItsOwn) {
    // Held open, what the process published outlives it, as when the process ends while it is read.
    for (const bool publishedHeld : {false, true}) {
        const InstalledService service(ServiceBehaviour::DiesWhileStopping);
        StartDaemon(service.name());
        const std::wstring published = standins::service::publishedName(service.name());
        const hox::osdep::Handle held(publishedHeld ? OpenFileMappingW(FILE_MAP_READ, FALSE, published.c_str())
                                                    : nullptr);
        ASSERT_EQ(held != nullptr, publishedHeld);
        const std::uint32_t ended = service.processId();
        const TakenOverProcessId takeover(service.process());
        StopDaemon(service.name(), false, 0);
        ASSERT_TRUE(eventually([&] { return takeover.hasEnded(); }));
        EXPECT_FALSE(service.process());
        // What makes the take-over matter: Wine's service manager still reports the process.
        ASSERT_EQ(service.processId(), ended);

        standins::service::uninstall(service.name());
        EXPECT_TRUE(takeover.successorLives());
        EXPECT_EQ(service.processId(), 0u);
    }
}

} // namespace
} // namespace zu::test
