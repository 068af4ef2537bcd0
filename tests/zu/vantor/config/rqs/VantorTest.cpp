#include "zu/vantor/config/rqs/Vantor.h"

#include "security/Credentials.h"
#include "tests/support/Bytes.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/TaskAllocations.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/zu/vantor/config/rqs/StoreTest.h"
#include "zu/vantor/config/rqs/Monad.h"
#include "zu/vantor/config/rqs/Schema.h"

#include <ole2.h>

namespace zu::vantor::config::rqs {
namespace {

using namespace test;

using hox::OrlixURL;
using hox::exception::NonexistentException2;

/// Process P holds folder F, which holds monad M with one connection. Project J refers to P and owns a class
/// configuration and a serial port. Every property is written.
struct Plant : Transaction {
    Plant() {
        fillProcess();
        fillMonad();
        fillProject();
    }

    void fillProcess() {
        process.setRunning(true);
        process.setFlagA(false);
        process.setFlagB(true);
        process.setDatabaseA({L"a1", L"a2", L"a3"});
        process.setDatabaseB({L"b1", L"b2", L"b3"});
        process.setDatabaseKind(L"kind");
        process.setTime(2.5);
        process.setNumber(7);
        process.setAttributes({});
        process.setACL(security::ACL(false, false));
    }

    void fillMonad() {
        monad.setClassName(L"Tag");
        monad.setAttributes(1.5);
        Connection connection = Connection::create(configuration);
        connection.setMonad(monad);
        connection.setSource(OrlixURL(L"\\\\.\\Q\\V"));
        connection.setMemberPath(OrlixURL(L"a.b"));
        monad.setConnections(std::array{connection});
    }

    void fillProject() {
        const auto user = [](std::string_view number) {
            const Bytes record = fromHex("10000000 28000000 00000000" + std::string(number));
            hox::ByteReader in(record);
            return hox::makeRef<security::Credentials>(in);
        };
        project.setName(L"J");
        project.setStrings({L"s1", L"s2", L"s3"});
        project.setActive(true);
        project.setACL(security::ACL(false, false));
        project.setClientUser(*user("01000000"));
        project.setAlarmUser(*user("02000000"));
        project.setProcesses(std::array{process});
        root.setProjects(std::array{project});

        ClassConfiguration classConfiguration = ClassConfiguration::create(configuration);
        classConfiguration.setName(L"Tag");
        classConfiguration.setConfiguration({});
        project.setClassConfigurations(std::array{classConfiguration});

        SerialPort port = SerialPort::create(configuration);
        port.setPort(4);
        port.setProject(L"J");
        port.setSettings(
            {1, L"f2", L"f3", L"f4", 5, 6, 7, 8, true, 10, L"f11", L"f12", 13, false, 15, 16, L"f17", false, 19});
        project.setSerialPorts(std::array{port});
    }

    Process process = addProcess(L"P");
    Folder folder = add<Folder>(process, L"F");
    Monad monad = add<Monad>(folder, L"M");
    Project project = Project::create(configuration);
};

class StoreObjects : public StoreTest {
protected:
    /// Leaves the root alone in the store.
    StoreObjects() {
        installed.change([](Database& database) {
            database.objects.clear();
            database.create(classId::vantor);
        });
    }

    std::size_t objectsAfterCommitOf(Transaction& transaction) {
        transaction.configuration.commit();
        return installed.committed().objects.size();
    }
};

TEST_F(StoreObjects, AreStoredUnderTheIdentifiersThatOtherProgramsRead) {
    Plant().configuration.commit();
    EXPECT_EQ(installed.committed().describe(),
              "1 619299C0: EEC00007=[2] EEC00008=[3]\n"
              "2 8D1327E0: 5AC0000C=1 B8C00007=\"s1\" B8C00008=\"s3\" B8C0000D=\"J\" B8C00011=\"s2\" "
              "E2C0000E=<0800000000000000> E2C0000F=<10000000280000000000000001000000> "
              "E2C00012=<10000000280000000000000002000000> EEC00006=[4] EEC00009=[5] EEC0000B=[3]\n"
              "3 948640E0: 58C0000D=7 5AC0000F=1 5AC00010=0 5AC00016=1 68C00017=2.5 B8C00009=\"P\" B8C0000B=\"a1\" "
              "B8C0000C=\"a3\" B8C00011=\"kind\" B8C00012=\"a2\" B8C00013=\"b1\" B8C00014=\"b2\" B8C00015=\"b3\" "
              "E2C0000A=<0800000000000000> E2C00018=<010000000000000000000000> EEC00008=[6]\n"
              "4 33E1A2DF: B8C00006=\"Tag\" E2C00007=<010000000000000000000000>\n"
              "5 CE5509E7: 58C00006=1 58C0000A=5 58C0000B=6 58C0000C=7 58C0000D=8 58C0000F=10 58C00012=13 "
              "58C00014=15 58C00015=16 58C00018=19 58C00019=4 5AC0000E=1 5AC00013=0 5AC00017=0 B8C00007=\"f2\" "
              "B8C00008=\"f3\" B8C00009=\"f4\" B8C00010=\"f11\" B8C00011=\"f12\" B8C00016=\"f17\" B8C0001A=\"J\"\n"
              "6 B8EBABE4: 20C00007=[3] B8C00009=\"F\" EEC00008=[7]\n"
              "7 D2E05ACF: 20C00007=[6] B8C00009=\"M\" B8C0000B=\"Tag\" E2C0000D=<03000000000000000000F83F> "
              "EEC0000C=[8]\n"
              "8 F7A523BB: 20C00008=[7] B8C00006=\"\\\\.\\Q\\V\" B8C00007=\"a.b\"\n");
}

// `Plant` gives two flags of each of these classes the same value.
TEST_F(StoreObjects, KeepFlagsOfEqualValueApart) {
    Plant plant;
    plant.process.setFlagB(false);
    plant.project.getSerialPorts().at(0).set(&SerialPortSettings::AlarmLog, true);
    EXPECT_TRUE(plant.process.getRunning());
    EXPECT_FALSE(plant.process.getFlagB());
    plant.configuration.commit();
    const std::string stored = installed.committed().describe();
    for (const char* flags : {"5AC0000F=1 5AC00010=0 5AC00016=0", "5AC0000E=1 5AC00013=0 5AC00017=1"}) {
        EXPECT_NE(stored.find(flags), std::string::npos) << flags;
    }
}

TEST_F(StoreObjects, ReadBackInALaterSession) {
    Plant().configuration.commit();
    const Transaction later;

    const Process process = later.root.getProcess(L"p");
    EXPECT_EQ(std::tuple(process.getRunning(), process.getFlagA(), process.getFlagB()), std::tuple(true, false, true));
    EXPECT_EQ(std::tuple(process.getTime(), process.getNumber()), std::tuple(2.5, 7u));
    const auto joined = [](const StringTriple& strings) { return strings.first + strings.second + strings.third; };
    EXPECT_EQ(joined(process.getDatabaseA()) + joined(process.getDatabaseB()), L"a1a2a3b1b2b3");
    EXPECT_TRUE(process.getACL().hosts.empty());

    const Monad monad(later.root.getNode(OrlixURL(L"p\\f\\m")));
    EXPECT_EQ(monad.getURL().toString().view(), L"\\\\.\\P\\F\\M");
    EXPECT_EQ(monad.getClassName(), L"Tag");
    EXPECT_EQ(monad.getAttributes().getDouble(), 1.5);
    EXPECT_EQ(monad.getConnections().at(0).getSource(), OrlixURL(L"\\\\.\\Q\\V"));
    EXPECT_EQ(monad.getConnections().at(0).getMemberPath(), OrlixURL(L"a.b"));

    const Project project = later.root.getProject(L"j");
    EXPECT_TRUE(project.isActive());
    EXPECT_EQ(project.getClassConfigurations().at(0).getName(), L"Tag");
    const SerialPort port = project.getSerialPorts().at(0);
    EXPECT_EQ(port.getPort(), 4u);
    const SerialPortSettings settings = port.getSettings();
    EXPECT_EQ(std::tie(settings.PortType, settings.AlarmArea, settings.AlarmLog, settings.AlarmAckType),
              std::tuple(1u, L"f17", false, 19u));
}

TEST_F(StoreObjects, TellTheirTypeByTheirClass) {
    const std::pair<const wchar_t*, int> classes[]{
        {L"{F9415CC0-196C-11DA-80DA-87B13DD1C8E7}", 1},  {L"{948640E0-196D-11DA-80DA-87B13DD1C8E7}", 2},
        {L"{F7A523BB-196F-11DA-80DA-87B13DD1C8E7}", 4},  {L"{619299C0-1973-11DA-80DA-87B13DD1C8E7}", 5},
        {L"{6FAC02D3-196C-11DA-80DA-87B13DD1C8E7}", 6},  {L"{D2E05ACF-196E-11DA-80DA-87B13DD1C8E7}", 7},
        {L"{CE5509E7-1970-11DA-80DA-87B13DD1C8E7}", 8},  {L"{33E1A2DF-196C-11DA-80DA-87B13DD1C8E7}", 10},
        {L"{8D1327E0-1970-11DA-80DA-87B13DD1C8E7}", 11}, {L"{B8EBABE4-196E-11DA-80DA-87B13DD1C8E7}", 12},
        {L"{B8EBABE4-196E-11DA-80DA-87B13DD1C8E8}", 0},
    };
    Transaction transaction;
    for (const auto& [classId, type] : classes) {
        Object object = Object::create(transaction.configuration, hox::Guid(classId));
        EXPECT_EQ(static_cast<int>(object.getType()), type);
        control().failNth(Call::GetGuid, 1);
        EXPECT_EQ(static_cast<int>(object.getType()), 13);
        EXPECT_EQ(messageOf<Object::TypeError>([&] { object.deleteRecursive(); }),
                  type ? "(nothing thrown)" : "type error");
    }
    EXPECT_EQ(objectsAfterCommitOf(transaction), 2u);
    EXPECT_THROW(Object(nullptr), hox::exception::InvalidArgument);
}

TEST_F(StoreObjects, SayWhatIsMissing) {
    const Plant plant;
    const auto missing = [&](const wchar_t* path) {
        EXPECT_FALSE(plant.root.hasNode(OrlixURL(path)));
        return messageOf<NonexistentException2>([&] { plant.root.getNode(OrlixURL(path)); });
    };
    EXPECT_EQ(missing(L"Q\\F"), "The object does not exist: Process \"Q\"");
    EXPECT_EQ(missing(L"P\\G\\M"), "The object does not exist: Child node");
    EXPECT_EQ(messageOf<NonexistentException2>([&] { plant.root.getProject(L"K"); }),
              "The object does not exist: Project \"K\"");
    EXPECT_EQ(plant.root.findNode(OrlixURL(L"P\\F\\M")), plant.monad);
    EXPECT_THROW(plant.root.hasNode(OrlixURL()), hox::exception::OutOfRange);
    EXPECT_THROW(plant.root.hasNode(OrlixURL(L"..\\P")), hox::exception::SyntaxError);
    EXPECT_THROW(plant.process.getParent(), hox::exception::NotFound);
}

TEST_F(StoreObjects, KeepChildrenInOrderAndParentsInStep) {
    Plant plant;
    const std::array<Node, 2> added{Monad::create(plant.configuration), Folder::create(plant.configuration)};
    control().resetCounts();
    plant.process.addChildren(added);
    EXPECT_EQ(control().count(Call::SetReferenceArray), 1);
    EXPECT_EQ(added[1].getParent(), plant.process);

    plant.process.removeChild(added[0]);
    plant.process.removeChild(plant.monad);
    EXPECT_EQ(plant.process.getChildren(), (hox::Vector<Node>{plant.folder, added[1]}));
    EXPECT_FALSE(added[0].findParent());
    EXPECT_FALSE(plant.monad.findParent());

    const Process other = plant.addProcess(L"Q");
    plant.root.removeProcess(plant.process);
    EXPECT_EQ(plant.root.getProcesses(), hox::Vector{other});
    plant.root.removeProject(plant.project);
    EXPECT_FALSE(plant.root.hasProject(L"J"));
}

TEST_F(StoreObjects, LeaveNoReferenceBehindWhereADamagedListNamesThemTwice) {
    Plant plant;
    plant.process.setChildren(std::array<Node, 3>{plant.folder, plant.monad, plant.folder});
    plant.process.removeChild(plant.folder);
    EXPECT_EQ(plant.process.getChildren(), hox::Vector<Node>{plant.monad});

    const Process other = plant.addProcess(L"Q");
    plant.root.setProcesses(std::array<Process, 3>{plant.process, other, plant.process});
    plant.root.removeProcess(plant.process);
    EXPECT_EQ(plant.root.getProcesses(), hox::Vector{other});
}

TEST_F(StoreObjects, HaveNoURLWhereTheirParentsFormACircle) {
    Plant plant;
    plant.process.setParent(plant.folder);
    EXPECT_EQ(codeOf([&] { plant.monad.getURL(); }), 0x80004005);
}

TEST_F(StoreObjects, AreNotDeletedWhereTheirChildrenFormACircle) {
    Plant plant;
    plant.folder.setChildren(std::array<Node, 2>{plant.process, plant.monad});
    EXPECT_EQ(codeOf([&] { plant.process.deleteRecursive(); }), 0x80004005);
    EXPECT_EQ(codeOf([&] { plant.root.deleteAll(); }), 0x80004005);
}

TEST_F(StoreObjects, AreDeletedWithWhatTheyOwnAndNoMore) {
    Plant plant;
    plant.project.deleteRecursive();
    EXPECT_EQ(objectsAfterCommitOf(plant), 5u);
    plant.root.getNode(OrlixURL(L"P\\F\\M")).deleteRecursive();
    EXPECT_EQ(objectsAfterCommitOf(plant), 3u);
    plant.process.deleteRecursive();
    EXPECT_EQ(objectsAfterCommitOf(plant), 1u);
    EXPECT_EQ(plant.process.getObject(), nullptr);
    EXPECT_EQ(plant.process.id(), hox::Guid());
    EXPECT_THROW(plant.process.getName(), hox::exception::InvalidOperation);
}

TEST_F(StoreObjects, AllGoWithTheRoot) {
    installed.change([](Database& database) { database.registerClass(L"Tag", L"tag.mnd"); });
    Plant plant;
    plant.root.deleteAll();
    EXPECT_EQ(objectsAfterCommitOf(plant), 0u);
}

TEST_F(StoreObjects, EmptyTheirHandleEvenIfTheStoreRefusesTheRemovalAndReportIt) {
    if (ranInAFreshProcess()) return;
    const TemporaryFolder logFolder;
    installed.registry().set(LR"(Software\Kestrova\Common\HOX Shared)", L"ShowReleaseAsserts", 2);
    installed.registry().set(LR"(Software\Kestrova\Common\Installer)", L"ZUPUBAPPDATADIR", logFolder.path());
    Plant plant;
    control().failNth(Call::RemoveObject, 1);
    plant.monad.remove();
    EXPECT_EQ(plant.monad.getObject(), nullptr);
    EXPECT_EQ(plant.monad.id(), hox::Guid());
    EXPECT_TRUE(plant.folder.hasChild(L"M"));

    const std::string log = readFile(logFolder.path() / "HOX" / "Error Logs" / "rqs_tests.html");
    EXPECT_NE(log.find("Thrown From File: src/zu/vantor/config/rqs/Object.cpp"), std::string::npos);
    EXPECT_NE(log.find("Description: CrqsException from IsType: 0x80040bad"), std::string::npos);
}

TEST_F(StoreObjects, RebaseTheLibraryPathOfAClassThatIsNot64Bit) {
    installed.registry().set(L"Software\\Kestrova\\Vantor", L"CurrentPath", L"C:\\Monads");
    installed.change([](Database& database) {
        database.registerClass(L"New", L"D:\\x\\new.mnd", {L"Other", L"64bit"});
        database.registerClass(L"Old", L"D:\\x\\old.mnd");
    });
    EXPECT_NE(installed.committed().describe().find(
                  "EEC00006=[2 3]\n2 6FAC02D3: B8C00006=\"New\" B8C0000A=\"D:\\x\\new.mnd\" E2C08007="),
              std::string::npos);
    const Transaction transaction;
    const auto classes = transaction.root.getMonadClasses();
    EXPECT_EQ(classes.at(0).getLibraryPath().view(), L"D:\\x\\new.mnd");
    EXPECT_EQ(classes.at(1).getLibraryPath().view(), L"C:\\Monads\\old.mnd");
    EXPECT_EQ(classes.at(1).getName(), L"Old");
}

/// Makes every kind of call of the store, and commits nothing new.
void exercise() {
    Transaction().configuration.commit();
    Plant plant;
    plant.root.getMonadClasses().at(0).is64Bit();
    plant.project.getSerialPorts().at(0).getSettings();
    plant.process.getTime();
    plant.process.getACL();
    plant.monad.getURL();
    control().withholdFastObject = true;
    plant.folder.deleteRecursive();
}

TEST_F(StoreObjects, GiveEverythingBackWhicheverCallFails) {
    installed.change([](Database& database) { database.registerClass(L"Tag", L"tag.mnd", {L"64BIT"}); });
    const RqsLibrary::User keepsItLoaded;
    for (int n = 1; n == 1 || control().failedCall(); ++n) {
        control().withholdFastObject = false;
        control().failNth(n);
        const std::uint32_t code = codeOf(exercise);
        const auto call = control().failedCall();
        const bool dropped =
            !call || call == Call::ClientTransactionComplete || call == Call::GetStorage || call == Call::RemoveObject;
        ASSERT_EQ(code, dropped ? 0 : call == Call::GetGuid ? 0xFFFFFFFF : 0x80040BAD) << "call " << n;
        ASSERT_EQ(control().live, 0) << "call " << n;
        ASSERT_FALSE(installed.isLocked()) << "call " << n;
        hox::RefPtr<IErrorInfo> leftOver;
        GetErrorInfo(0, leftOver.receive());
        ASSERT_TRUE(!leftOver || call == Call::GetConfiguration) << "call " << n;
    }
}

TEST_F(StoreObjects, GiveEverythingBackWhicheverAllocationFails) {
    installed.change([](Database& database) { database.registerClass(L"Tag", L"tag.mnd", {L"64BIT"}); });
    const RqsLibrary::User keepsItLoaded;
    TaskAllocations allocations;
    for (int n = 1; n == 1 || allocations.hasFailed(); ++n) {
        control().withholdFastObject = false;
        allocations.failNth(n);
        codeOf(exercise);
        ASSERT_EQ(control().live, 0) << "allocation " << n;
        ASSERT_EQ(allocations.live(), 0) << "allocation " << n;
    }
}

} // namespace
} // namespace zu::vantor::config::rqs
