#include "standins/install/Install.h"
#include "standins/monads/Monads.h"
#include "standins/security/SecurityClient.h"
#include "tests/exports/config/PopulatedConfigTest.h"
#include "tests/support/Bytes.h"
#include "zu/vantor/config/rqs/Schema.h"

namespace zu::test {
namespace {

using standins::securityClient::Fault;

const std::string anyHost = "01000000 1D000000 03000000 01000000 2A 10000000 03000000 FFFFFFFF 00000000";
const std::string onePrincipal = "01000000 38000000 07000000 0102030405060708090A0B0C0D0E0F10"
                                 "10000000 03000000 09000000 02000000 1616CB5DDE8A96448D70895D84034A17";
const std::string defaultList = "29000000 02000000" + anyHost;
const std::string hostXDenied = "29000000 02000000 01000000 1D000000 03000000 01000000 78"
                                "10000000 03000000 00000000 FFFFFFFF";

const std::string nobody = "1C000000 29000000 08000000 284E6F626F647929 00000000 00000000";
const std::string ann = "1D000000 2D000000 03000000 416E6E 02000000 00D2 0A000000 0C000000";
const std::string bo = "16000000 29000000 02000000 426F 01000000 02000000";

constexpr std::int32_t malformed = code(0x8ABC7014);

host::String record(const std::string& hex) {
    return host::String(hox::asText(fromHex(hex)));
}

/// The record that `get(&output)` writes.
void expectRecord(auto get, const std::string& hex) {
    host::String output("old");
    EXPECT_EQ(get(&output.handle), 0);
    EXPECT_EQ(toHex(hox::asBytes(output.text())), toHex(fromHex(hex)));
}

void expectACL(const char* url, const std::string& hex) {
    SCOPED_TRACE(url);
    expectRecord([&](LStrHandle* output) { return zu_vantor_qd_GetACL(url, output); }, hex);
}

using ACLExports = PopulatedConfigTest;

TEST_F(ACLExports, ARecordIsAppliedToTheDefaultList) {
    constexpr const char* folder = R"(\\.\P\F)";
    expectACL(folder, defaultList);
    EXPECT_EQ(zu_vantor_qd_SetACL(folder, record(hostXDenied).handle), 0);
    expectACL(R"(\\localhost\P\F)", hostXDenied);
    expectACL(R"(\\.\P)", defaultList);

    EXPECT_EQ(zu_vantor_qd_SetACL(folder, record("44000000 01000000" + onePrincipal).handle), 0);
    expectACL(folder, "65000000 03000000" + onePrincipal + anyHost);

    EXPECT_EQ(zu_vantor_qd_SetACL(folder, nullptr), 0);
    expectACL(folder, defaultList);
    store::control().resetCounts();
    EXPECT_EQ(zu_vantor_qd_SetACL(folder, record("").handle), 0);
    EXPECT_EQ(store::control().writes(), 0);
}

TEST_F(ACLExports, EveryAbsolutePathOpensTheMachineThatItNames) {
    addProcess("P", "far");
    EXPECT_EQ(zu_vantor_qd_SetACL(R"(\\far\P)", record(hostXDenied).handle), 0);
    expectACL(R"(\\far\P)", hostXDenied);

    store::control().resetCounts();
    expectACL(R"(\\localhost\P)", defaultList);
    EXPECT_EQ(store::control().count(store::Call::GetConfiguration), 2) << "a remote configuration has two sessions";
}

TEST_F(ACLExports, AFailureStoresAndWritesNothing) {
    const std::string before = stored();
    host::String output("old");
    EXPECT_EQ(zu_vantor_qd_SetACL(R"(\\.\P)", record(hostXDenied.substr(0, 44)).handle), malformed);
    EXPECT_EQ(zu_vantor_qd_SetACL("P", record(hostXDenied).handle), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetACL(R"(\P)", &output.handle), invalidArgument);
    EXPECT_EQ(zu_vantor_qd_GetACL(R"(\\.\none)", &output.handle), notFound);
    host::failNthAllocation(1);
    EXPECT_EQ(zu_vantor_qd_GetACL(R"(\\.\P)", &output.handle), 2);
    EXPECT_EQ(output.text(), "old");
    EXPECT_EQ(stored(), before);
}

class UserExports : public PopulatedConfigTest {
protected:
    UserExports() { EXPECT_EQ(withCluster(NewProject, "Plant", 1, "", "", ""), Outcome()); }

    ~UserExports() override {
        EXPECT_EQ(client->loaded, 0);
        EXPECT_EQ(client->liveObjects, 0);
    }

    const standins::securityClient::Control client;
};

TEST_F(UserExports, TheTwoUsersAreKeptApart) {
    EXPECT_EQ(zu_vantor_qd_SetClientUser(record(ann).handle), 0);
    expectRecord(zu_vantor_qd_GetAlarmUser, nobody);
    EXPECT_EQ(zu_vantor_qd_SetAlarmUser(record(bo).handle), 0);
    expectRecord(zu_vantor_qd_GetClientUser, ann);
    expectRecord(zu_vantor_qd_GetAlarmUser, bo);

    host::String created;
    EXPECT_EQ(zu_vantor_qd_GetAlarmUser(&created.handle), 0);
    EXPECT_EQ(created.text(), record(bo).text());
}

TEST_F(UserExports, NeedARecordAndAnActiveProject) {
    store::control().resetCounts();
    EXPECT_EQ(zu_vantor_qd_SetClientUser(nullptr), malformed);
    EXPECT_EQ(zu_vantor_qd_SetAlarmUser(record(ann.substr(0, 33)).handle), malformed);
    EXPECT_EQ(store::control().calls(), 0);

    host::String output;
    EXPECT_EQ(withCluster(NewProject, "Plant", 0, "", "", ""), Outcome());
    EXPECT_EQ(zu_vantor_qd_SetClientUser(record(ann).handle), notFound);
    EXPECT_EQ(zu_vantor_qd_GetClientUser(&output.handle), notFound);
}

TEST_F(UserExports, AFailingClientOrHostLeavesTheOutput) {
    host::String output("old");
    EXPECT_EQ(zu_vantor_qd_SetClientUser(record(ann).handle), 0);
    const std::pair<Fault, std::uint32_t> cases[] = {
        {Fault::WrongVersion, 0x8ABC7001}, {Fault::NullAnswer, 0x8ABC700E}, {Fault::Throws, 0x8ABC700E}};
    for (const auto& [fault, expected] : cases) {
        client->fault = fault;
        EXPECT_EQ(zu_vantor_qd_GetClientUser(&output.handle), code(expected));
        EXPECT_EQ(zu_vantor_qd_GetAlarmUser(&output.handle), code(expected));
    }
    client->fault = Fault::None;
    host::failNthAllocation(1);
    EXPECT_EQ(zu_vantor_qd_GetClientUser(&output.handle), 2);
    EXPECT_EQ(output.text(), "old");
}

TEST_F(UserExports, TheClientIsSoughtInItsFolderThenTheSharedOneThenAnywhere) {
    // A module that has no "GetInterface" is passed over, so only its counts can tell that it was loaded.
    const standins::monads::Control impostor(standins::monads::tagClass);
    const TemporaryFolder shared;
    const auto folder = shared.path() / "Security";
    create_directory(folder);
    copy_file(standins::moduleFolder() / "Tag.mnd", folder / "zudm_client_thinauth.dll");
    const auto impostorLoads = [&] {
        impostor->loads = 0;
        expectRecord(zu_vantor_qd_GetClientUser, nobody);
        return impostor->loads.load();
    };

    constexpr const wchar_t* key = LR"(Software\Kestrova\Security\1.0)";
    installed.registry().set(LR"(Software\Kestrova\Common\Installer)", L"ZUSHAREDDIR64", shared.path());
    EXPECT_EQ(impostorLoads(), 0);
    installed.registry().remove(key, L"installDir");
    EXPECT_EQ(impostorLoads(), 1);
    installed.registry().set(LR"(Software\Kestrova\Common\Installer)", L"ZUSHAREDDIR64", folder / "none");
    EXPECT_EQ(impostorLoads(), 0);
    installed.registry().set(key, L"installDir", folder);
    EXPECT_EQ(impostorLoads(), 1);
}

using ConnectionExports = PopulatedConfigTest;

TEST_F(ConnectionExports, MakeAndDeleteOneConnectionOfThisMachine) {
    constexpr const char* source = R"(\\.\P\sensor)";
    constexpr const char* sink = R"(\\.\P\F\'a.b'.Value)";
    const auto& connection = vantor::config::rqs::classId::connection;
    EXPECT_EQ(withCluster(MakeConnection, R"(\\localhost\P\sensor)", sink),
              (Outcome{invalidArgument, "zu_vantor_qd_MakeConnection"}));
    EXPECT_EQ(withCluster(MakeConnection, source, sink), Outcome());
    EXPECT_EQ(textOf(only(connection), 0xB8C00006), LR"(\\.\P\sensor)");

    EXPECT_EQ(withCluster(DeleteConnection, source, sink), Outcome());
    EXPECT_TRUE(installed.committed().findAll(connection).empty());
    EXPECT_EQ(withCluster(DeleteConnection, source, sink), (Outcome{notFound, "zu_vantor_qd_DeleteConnection"}));
}

} // namespace
} // namespace zu::test
