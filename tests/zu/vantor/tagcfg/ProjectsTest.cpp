#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/vantor/config/rqs/Schema.h"
#include "zu/vantor/tagcfg/SerialPortAttributes.h"

namespace zu::vantor::tagcfg {
namespace {

class Projects : public ConfigTest {
protected:
    Projects() { config->newProject(L"A", false, {}); }

    /// A digit for each project, as in "010".
    std::string activeFlags() const {
        std::string flags;
        for (const auto& project : stored(rqs::classId::project))
            flags += std::to_string(project.get<std::int32_t>(0x5AC0000C).at(0));
        return flags;
    }
};

TEST_F(Projects, ANewOneGetsTheDefaultListAndKeepsItThroughAnUpdate) {
    config->newProject(L"a", true, {L"one", L"two", L"three"});
    EXPECT_TRUE(describeObjectWith("=\"A\"").starts_with(
        R"(5AC0000C=1 B8C00007="one" B8C00008="three" B8C0000D="A" B8C00011="two" )"));

    const auto projects = stored(rqs::classId::project);
    ASSERT_EQ(projects.size(), 1u);
    const auto bytes = projects[0].get<std::uint8_t>(0xE2C0000E);
    hox::ByteReader in(bytes);
    auto expected = security::ACL::defaultList();
    expected.aces = {{{}, hox::Guid(L"{001AEE60-84B6-11d2-BB4D-0000C0E58BBE}"), {0x3, 0}}};
    EXPECT_TRUE(security::ACL(in) == expected);
}

TEST_F(Projects, ActivatingOneClearsOnlyTheLastActiveOne) {
    expectFailures({
        {[&] { config->getActiveProject(); }, "The object does not exist: No Active Project was found"},
        {[&] { config->setProject(L"X"); }, "The object does not exist: Could not find this project in the database"},
    });
    config->newProject(L"B", true, {});
    config->newProject(L"C", true, {});
    EXPECT_EQ(config->getActiveProject(), L"B");
    config->setProject(L"a");
    EXPECT_EQ(activeFlags(), "110");
    config->setProject(L"B");
    EXPECT_EQ(activeFlags(), "110");
}

TEST_F(Projects, OneIsRenamedAndDeletedWithWhatItOwnsButNotItsProcesses) {
    config->setProjectProcesses(L"A", {L"P", L"p"});
    config->setSerialPort(L"A", 1, dictionary({}));
    expectFailures({
        {[&] { config->moveProject(L"A", L"a"); },
         "The object already exists: A project with the new name already exists."},
        {[&] {
             config->setProjectProcesses(L"A", {L"P", L"X"});
         },
         R"(The object does not exist: Process "X")"},
        {[&] { config->deleteProject(L"B"); }, R"(The object does not exist: Project "B")"},
    });
    config->moveProject(L"A", L"B");
    EXPECT_TRUE(describeObjectWith("=\"B\"").ends_with("EEC0000B=[5 5]"));

    config->deleteProject(L"B");
    EXPECT_EQ(stored(rqs::classId::project).size() + stored(rqs::classId::serialPort).size(), 0u);
    EXPECT_TRUE(config->processExists(L"P"));
}

TEST_F(Projects, TheTwoUsersAreKeptApart) {
    namespace thinauth = security::domain::client::thinauth;
    const auto client = hox::LoadSharedLibrary<thinauth::ILibraryA>(thinauth::libraryName, thinauth::libraryVersion);
    config->newProject(L"B", false, {});
    config->setClientUser(L"A", credentialsOfAnn());
    config->setAlarmUser(L"B", credentialsOfAnn());
    EXPECT_EQ(joined({config->getClientUser(L"A", client)->userName(), config->getAlarmUser(L"A", client)->userName(),
                      config->getClientUser(L"B", client)->userName(), config->getAlarmUser(L"B", client)->userName()}),
              "Ann (Nobody) (Nobody) Ann");
}

TEST_F(Projects, AClassHasOneConfiguration) {
    config->setClassConfiguration(L"A", L"First", false);
    config->setClassConfiguration(L"A", L"Second", false);
    config->setClassConfiguration(L"A", L"FIRST", true);
    EXPECT_EQ(stored(rqs::classId::classConfiguration).size(), 2u);
    EXPECT_EQ(describeObjectWith("First"), R"(B8C00006="First" E2C00007=<0200000001>)");
    EXPECT_EQ(describeObjectWith("Second"), R"(B8C00006="Second" E2C00007=<0200000000>)");
}

TEST_F(Projects, ASerialPortStartsFromTheDefaultsAndThenFromItself) {
    config->setSerialPort(L"a", 4, dictionary({{L"PortType", L"modem"}, {L"ModemRetries", 5.9}, {L"Other", 1.0}}));
    config->setSerialPort(L"A", 5, dictionary({}));
    config->setSerialPort(L"A", 4, dictionary({{L"AlarmLog", false}}));
    expectFailures({{[&] { config->setSerialPort(L"A", 6, 1.0); }, "VarData type error"}});

    EXPECT_EQ(stored(rqs::classId::serialPort).size(), 2u);
    EXPECT_EQ(describeObjectWith("58C00019=4"),
              "58C00006=1 58C0000A=5 58C0000B=1000 58C0000C=60 58C0000D=2 58C0000F=1000 58C00012=100 58C00014=0 "
              "58C00015=1 58C00018=1 58C00019=4 5AC0000E=0 5AC00013=0 5AC00017=0 B8C00007=\"ATES0=0\r\" "
              "B8C00008=\"ATES0=1\r\" B8C00009=\"ATX4MVEDT\" B8C00010=\"+++\" B8C00011=\"ATH\r\" "
              "B8C00016=\"SerialPorts\" B8C0001A=\"a\"");
}

TEST(SerialPortAttributes, ValuesAreConvertedToTheTypeOfTheirField) {
    const auto parse = [](const wchar_t* key, const VarData& value) {
        return ParseSerialPortAttributes(dictionary({{key, value}}), {.PortType = 9, .AlarmAckType = 9});
    };
    EXPECT_EQ(parse(L"ModemRetries", -1.0).ModemRetries, 0xFFFFFFFF);
    EXPECT_EQ(parse(L"ModemRetries", L"12").ModemRetries, 12u);
    EXPECT_EQ(parse(L"ModemInit", 12.0).ModemInit, L"12");
    EXPECT_EQ(parse(L"AlarmArea", "narrow").AlarmArea, L"narrow");
    EXPECT_TRUE(parse(L"RadioCTSAlarm", 2.0).RadioCTSAlarm);

    const struct {
        const char* text;
        std::uint32_t portType;
        std::uint32_t ackType;
    } names[]{{"hardwired", 0, 9}, {"RADIO", 2, 9},           {"auto", 9, 0}, {"User", 9, 1},
              {"None", 9, 3},      {"Each Occurrence", 9, 3}, {"1", 9, 9}};
    for (const auto& [text, portType, ackType] : names) {
        EXPECT_EQ(parse(L"PortType", text).PortType, portType) << text;
        EXPECT_EQ(parse(L"AlarmAckType", text).AlarmAckType, ackType) << text;
    }
}

} // namespace
} // namespace zu::vantor::tagcfg
