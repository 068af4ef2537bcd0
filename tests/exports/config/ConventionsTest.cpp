#include "tests/exports/config/PopulatedConfigTest.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/TaskAllocations.h"

#include <functional>
#include <thread>

namespace zu::test {
namespace {

class ConfigConventions : public PopulatedConfigTest {
protected:
    /// Sends reports of unexpected conditions to the event log.
    void logReports() {
        installed.registry().set(LR"(Software\Kestrova\Common\HOX Shared)", L"ShowReleaseAsserts", 2);
        installed.registry().set(LR"(Software\Kestrova\Common\Installer)", L"ZUPUBAPPDATADIR", logFolder.path());
    }

    std::string log() const { return readFile(logFolder.path() / "HOX" / "Error Logs" / "config_exports_tests.html"); }

    const TemporaryFolder logFolder;
};

TEST_F(ConfigConventions, OnlyStatus1StopsACallAndSuccessLeavesTheCluster) {
    constexpr const char* item = R"(\\.\P\F\'a.b')";
    const host::NodeList nodes;
    host::StringArray names;
    const std::function<void(ErrorCluster*)> calls[] = {
        std::bind_front(BrowseNode, R"(\\.\P)", nodes.handle),
        std::bind_front(NewFolder, "G", R"(\\.\P)"),
        std::bind_front(NewProject, "Plant", 1, "", "", ""),
        std::bind_front(MakeConnection, item, item),
        std::bind_front(DeleteConnection, item, item),
        std::bind_front(GetClassNames, &names.handle),
        std::bind_front(GetClassNamesByHost, "far", &names.handle),
    };
    for (const auto& call : calls) {
        for (const std::uint8_t status : {1, 2}) {
            SCOPED_TRACE(&call - calls);
            host::Error error(status, 42);
            store::control().resetCounts();
            call(&error);
            EXPECT_EQ(store::control().calls() == 0, status == 1);
            EXPECT_EQ(std::tuple(error.status, error.code, error.source), std::tuple(status, 42, nullptr));
        }
    }
}

TEST_F(ConfigConventions, ANullOutputIsRefused) {
    // A category call looks its class up before its output, in the cache that the first such call fills.
    if (ranInAFreshProcess()) return;
    EXPECT_EQ(withCluster(NewProject, "Plant", 1, "", "", ""), Outcome());
    EXPECT_EQ(withCluster(BrowseNode, R"(\\.\P)", nullptr).code, invalidArgument);
    EXPECT_EQ(withCluster(GetClassNames, nullptr).code, invalidArgument);
    EXPECT_EQ(zu_vantor_qd_EnumerateNodes(R"(\\.\P)", nullptr), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetProcessList("", nullptr, 0), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetACL(R"(\\.\P)", nullptr), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetClientUser(nullptr), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetClassCategories("Tag", nullptr), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetClassCategoriesInHOXString("Tag", nullptr), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_VerifyClassAvailability("Tag", "", nullptr), invalidArgument);
    EXPECT_FALSE(zu_vantor_qd_DynamicURLToOrlixURL("zu.var.qmb:/P/v", nullptr));
    EXPECT_FALSE(zu_vantor_qd_OrlixURLToDynamicURL(R"(\\.\P\v)", nullptr));
    EXPECT_EQ(zu_vantor_qd_ParseMonadURL(R"(\\.\P\v)", nullptr, nullptr, nullptr, 0, 0), 3);
}

TEST_F(ConfigConventions, CallersAtOnceLoseNoChange) {
    constexpr std::size_t callers = 6;
    std::vector<std::jthread> threads;
    for (std::size_t index = 0; index < callers; ++index) {
        threads.emplace_back([path = R"(Shared\)" + std::to_string(index)] {
            EXPECT_EQ(zu_vantor_qd_NewRecursiveFolders(path.c_str(), R"(\\.\P)"), 0);
        });
    }
    threads.clear();
    EXPECT_EQ(children(R"(\\.\P\Shared)").size(), callers);
}

TEST_F(ConfigConventions, UnexpectedFailuresAreReported) {
    if (ranInAFreshProcess()) return;
    logReports();
    const host::NodeList nodes;
    EXPECT_EQ(withCluster(BrowseNode, "relative", nodes.handle).code, invalidArgument);
    EXPECT_TRUE(is_empty(logFolder.path()));
    {
        TaskAllocations allocations;
        allocations.failNth(1);
        EXPECT_EQ(withCluster(BrowseNode, R"(\\.\P)", nodes.handle).code, 2);
    }
    EXPECT_NE(log().find("bad_alloc"), std::string::npos);

    EXPECT_EQ(zu_vantor_qd_GetLocalIConfig(), nullptr);
    EXPECT_NE(log().find("You must call startup before calling getConfigCacheRef!"), std::string::npos);
}

using ConfigInterfaces = PopulatedConfigTest;

TEST_F(ConfigInterfaces, AreBorrowedFromStartUpToCleanUp) {
    EXPECT_EQ(zu_vantor_qd_GetRemoteIConfig(L"far"), nullptr);
    zu_vantor_qd_Startup();
    auto* const local = zu_vantor_qd_GetLocalIConfig();
    auto* const remote = zu_vantor_qd_GetRemoteIConfig(L"far");
    ASSERT_TRUE(local && remote);
    EXPECT_TRUE(local->processExists(L"P"));
    EXPECT_FALSE(remote->processExists(L"P"));

    EXPECT_EQ(zu_vantor_qd_GetLocalIConfig(), local);
    EXPECT_EQ(zu_vantor_qd_GetRemoteIConfig(L"FAR"), remote);
    EXPECT_NE(zu_vantor_qd_GetRemoteIConfig(L"localhost"), local);
    EXPECT_EQ(zu_vantor_qd_GetRemoteIConfig(L"192.0.2.9"), nullptr);

    EXPECT_EQ(local->AddRef(), 2u);
    zu_vantor_qd_Cleanup();
    EXPECT_TRUE(local->processExists(L"P"));
    EXPECT_EQ(local->Release(), 0u);
}

} // namespace
} // namespace zu::test
