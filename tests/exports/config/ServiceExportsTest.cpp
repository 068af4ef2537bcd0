#include "tests/exports/ExportTest.h"
#include "tests/support/InstalledService.h"

namespace zu::test {
namespace {

using ServiceExports = ExportTest;

constexpr std::int32_t serviceFailure = code(0x8ABC7006);

TEST_F(ServiceExports, StartAndStopTheEngineAndMayBeRepeated) {
    const InstalledService service;
    EXPECT_FALSE(zu_vantor_qd_IsLocalServiceRunning());
    for (int count = 0; count < 2; ++count) {
        EXPECT_EQ(zu_vantor_qd_StartLocalService(), 0);
        EXPECT_TRUE(service.isRunning());
        EXPECT_TRUE(zu_vantor_qd_IsLocalServiceRunning());
    }
    for (int count = 0; count < 2; ++count) {
        EXPECT_EQ(zu_vantor_qd_StopLocalService(), 0);
        EXPECT_TRUE(service.isStopped());
        EXPECT_FALSE(zu_vantor_qd_IsLocalServiceRunning());
    }
}

TEST_F(ServiceExports, AMissingEngineCannotStartAndNeedNotStop) {
    const ServiceManagerLock noService;
    EXPECT_EQ(zu_vantor_qd_StartLocalService(), serviceFailure);
    EXPECT_EQ(zu_vantor_qd_StopLocalService(), 0);
}

TEST_F(ServiceExports, StoppingFailsWhenTheEngineStillRuns) {
    const InstalledService service(ServiceBehaviour::RefusesToStop);
    ASSERT_EQ(zu_vantor_qd_StartLocalService(), 0);
    EXPECT_EQ(zu_vantor_qd_StopLocalService(), serviceFailure);
    EXPECT_TRUE(zu_vantor_qd_IsLocalServiceRunning());
}

} // namespace
} // namespace zu::test
