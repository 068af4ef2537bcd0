#include "zu/hox/osdep/Daemon.h"

#include "tests/support/Expect.h"
#include "tests/support/InstalledService.h"
#include "tests/support/ReplacedImport.h"
#include "tests/support/TakenOverProcessId.h"
#include "zu/hox/exception/Exception.h"
#include "zu/hox/osdep/TerminalServer.h"

extern "C" decltype(&EnumDependentServicesW) __imp_EnumDependentServicesW;

namespace zu::hox::osdep {
namespace {

using namespace test;
using exception::ServiceFailure;

constexpr std::uint32_t patience = 30'000;
wchar_t dependentName[] = L"ZUDependent";

/// Wine knows of no dependents. This gives the engine's service one.
BOOL WINAPI enumerateDependents(SC_HANDLE service, DWORD state, ENUM_SERVICE_STATUSW* entries, DWORD size,
                                DWORD* needed, DWORD* count) {
    SERVICE_STATUS_PROCESS status{};
    QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status, needed);
    const bool isActive = standins::service::statusOf(dependentName).state != SERVICE_STOPPED;
    const bool isEngine = status.dwProcessId == standins::service::statusOf().processId;
    *count = isEngine && state == (isActive ? SERVICE_ACTIVE : SERVICE_INACTIVE) ? 1 : 0;
    *needed = *count * sizeof *entries;
    if (size >= *needed && *count != 0) entries->lpServiceName = dependentName;
    SetLastError(ERROR_MORE_DATA);
    return size >= *needed;
}

TEST(Daemon, StartsAndStopsAServiceOnceHoweverOftenItIsAsked) {
    const InstalledService service(ServiceBehaviour::StartsSlowly);
    EXPECT_FALSE(IsDaemonRunning(L"ZUVantorService"));
    const char* const arguments[] = {"first", "second"};
    StartDaemon(L"ZUVantorService", arguments);
    EXPECT_TRUE(IsDaemonRunning(L"ZUVantorService"));
    const std::uint32_t process = service.processId();
    StartDaemon(L"ZUVantorService");
    EXPECT_EQ(service.processId(), process);

    for (int time = 0; time < 2; ++time) {
        StopDaemon(L"ZUVantorService", false, patience);
        EXPECT_TRUE(service.isStopped());
        EXPECT_FALSE(IsDaemonRunning(L"ZUVantorService"));
    }
}

TEST(Daemon, GoesByTheGlobalMutexAlone) {
    const InstalledService service(ServiceBehaviour::NeverReady);
    StartDaemon(service.name());
    EXPECT_TRUE(service.isRunning());
    EXPECT_FALSE(IsDaemonRunning(service.name()));
    EXPECT_EQ(GlobalName(L"name").view(), L"Global\\name");
}

TEST(Daemon, FailsForAServiceThatIsMissingOrDoesNotComeUp) {
    EXPECT_THROW(StartDaemon(L"ZUMissing"), ServiceFailure);
    EXPECT_THROW(StopDaemon(L"ZUMissing", true, 0), ServiceFailure);
    EXPECT_NO_THROW(StopDaemon(L"ZUMissing", false, 0));
    const InstalledService service(ServiceBehaviour::FailsToStart);
    EXPECT_THROW(StartDaemon(service.name()), ServiceFailure);
}

TEST(Daemon, WaitsForAServiceThatIsStillStopping) {
    const InstalledService service(ServiceBehaviour::StopsSlowly);
    StartDaemon(service.name());
    const std::uint32_t process = service.processId();
    StopDaemon(service.name(), false, 0);
    StartDaemon(service.name());
    EXPECT_TRUE(service.isRunning());
    EXPECT_NE(service.processId(), process);
    StopDaemon(service.name(), false, patience);
    EXPECT_TRUE(service.isStopped());
}

TEST(Daemon, StopsAServiceWhoseProcessEndsBeforeItAnswersTheRequest) {
    const InstalledService service(ServiceBehaviour::EndsBeforeAnswering);
    for (const bool kill : {false, true}) {
        StartDaemon(service.name());
        EXPECT_NO_THROW(StopDaemon(service.name(), kill, patience));
        EXPECT_TRUE(service.isStopped());
    }
}

TEST(Daemon, KillsAServiceThatDoesNotStopOnlyWhenAsked) {
    for (const auto behaviour : {ServiceBehaviour::RefusesToStop, ServiceBehaviour::HangsWhileStopping}) {
        const InstalledService service(behaviour);
        StartDaemon(service.name());
        EXPECT_THROW(StopDaemon(service.name(), false, 1), ServiceFailure);
        EXPECT_TRUE(IsDaemonRunning(service.name()));
        EXPECT_THROW(StopDaemon(service.name(), true, 1), ServiceFailure);
        EXPECT_TRUE(eventually([&] { return !IsDaemonRunning(service.name()); }));
    }
}

TEST(Daemon, KillsNoProcessThatTookOverTheIdOfTheServicesOwn) {
    const InstalledService service(ServiceBehaviour::DiesWhileStopping);
    StartDaemon(service.name());
    const TakenOverProcessId takeover(service.process());
    // Wine's service manager goes on reporting the service as stopping, in the process that has ended.
    EXPECT_THROW(StopDaemon(service.name(), true, 1), ServiceFailure);
    EXPECT_TRUE(takeover.hasEnded());
    EXPECT_TRUE(takeover.successorLives());
}

TEST(Daemon, TakesDependentsAlong) {
    const ReplacedImport dependents(__imp_EnumDependentServicesW, enumerateDependents);
    const InstalledService engine, dependent(ServiceBehaviour::Normal, dependentName);
    StartDaemon(engine.name());
    EXPECT_TRUE(dependent.isStopped());
    StopDaemon(engine.name(), false, patience);
    StartDaemon(engine.name(), {}, true);
    EXPECT_TRUE(dependent.isRunning());
    StopDaemon(engine.name(), false, patience);
    EXPECT_TRUE(engine.isStopped() && dependent.isStopped());
}

TEST(Daemon, FailsWhenADependentCannotBeStopped) {
    const ReplacedImport dependents(__imp_EnumDependentServicesW, enumerateDependents);
    const InstalledService engine, dependent(ServiceBehaviour::RefusesToStop, dependentName);
    StartDaemon(engine.name(), {}, true);
    EXPECT_THROW(StopDaemon(engine.name(), false, patience), ServiceFailure);
    EXPECT_TRUE(engine.isRunning());
}

} // namespace
} // namespace zu::hox::osdep
