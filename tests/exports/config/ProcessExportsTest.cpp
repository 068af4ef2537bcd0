#include "tests/exports/config/PopulatedConfigTest.h"
#include "zu/vantor/config/rqs/Schema.h"

namespace zu::test {
namespace {

namespace classId = vantor::config::rqs::classId;
using host::Texts;

class ProcessExports : public PopulatedConfigTest {
protected:
    static Texts processes(const char* machine, bool runningOnly) {
        host::StringArray names(Texts(5, "stale"));
        EXPECT_EQ(zu_vantor_qd_GetProcessList(machine, &names.handle, runningOnly), 0);
        return names.texts();
    }

    static std::wstring joined(const vantor::tagcfg::StringTriple& triple) {
        return std::wstring((triple.first + triple.second + triple.third).view());
    }
};

TEST_F(ProcessExports, EachArgumentReachesItsSettingAndTheNodesStay) {
    const auto config = localConfig();
    const auto flags = [&] {
        return std::tuple(config->getProcessRunning(L"P"), config->getProcessFlagA(L"P"),
                          config->getProcessFlagB(L"P"));
    };
    EXPECT_EQ(zu_vantor_qd_NewProcessG("localhost", "P", 2, 0, "a", "b", "c", 1.5, 4, "x", "y", "z", 77), 0);
    EXPECT_EQ(flags(), std::tuple(true, false, true));
    EXPECT_EQ(joined(config->getProcessDatabaseA(L"P")), L"acb");
    EXPECT_EQ(joined(config->getProcessDatabaseB(L"P")), L"xzy");
    EXPECT_EQ(config->getProcessTime(L"P").toDouble(), 1.5);
    EXPECT_EQ(config->getProcessNumber(L"P"), 77u);

    EXPECT_EQ(zu_vantor_qd_NewProcessG(nullptr, "P", 0, 1, nullptr, "b", nullptr, 0, 1, "", "", "", 0), 0);
    EXPECT_EQ(flags(), std::tuple(false, true, true));
    EXPECT_EQ(joined(config->getProcessDatabaseA(L"P")), L"b");
    EXPECT_EQ(children(R"(\\.\P)"), (host::Nodes{{1, "F"}}));
}

TEST_F(ProcessExports, AttributesAreStoredOrElseCleared) {
    const auto hasMarker = [&] {
        return only(classId::process).properties[0xE2C00018].find("marker") != std::string::npos;
    };
    EXPECT_EQ(zu_vantor_qd_NewProcess2("", "P", 0, 0, "", "", "", 0, 0, "", "", "", 0, "marker"), 0);
    EXPECT_TRUE(hasMarker());
    EXPECT_EQ(zu_vantor_qd_NewProcess("", "P", 0, 0, "", "", "", 0, 0, "", "", "", 0), 0);
    EXPECT_FALSE(hasMarker());
}

TEST_F(ProcessExports, OnlyOneExportTakesAReservedName) {
    store::control().resetCounts();
    EXPECT_EQ(zu_vantor_qd_NewProcessG("far", "system", 0, 0, "", "", "", 0, 0, "", "", "", 0), code(0x8BBB003F));
    EXPECT_EQ(zu_vantor_qd_NewProcess("far", "zu_x", 0, 0, "", "", "", 0, 0, "", "", "", 0), code(0x8BBB003F));
    EXPECT_EQ(zu_vantor_qd_NewProcess2("far", "Fp", 0, 0, "", "", "", 0, 0, "", "", "", 0, {}), code(0x8BBB003F));
    EXPECT_EQ(store::control().calls(), 0);

    EXPECT_EQ(zu_vantor_qd_NewReservedProcess("far", "System", 0, 0, "", "", "", 0, 0, "", "", "", 0, {}), 0);
    EXPECT_EQ(processes("far", false), Texts{"System"});
}

TEST_F(ProcessExports, TheListOfRunningProcessesFollowsStartAndStop) {
    for (const char* name : {"A", "B", "C", "D"}) addProcess(name, "far");
    for (const char* name : {"D", "C", "b"}) EXPECT_EQ(zu_vantor_qd_StartProcess("far", name), 0);
    EXPECT_EQ(zu_vantor_qd_StopProcess("far", "C"), 0);
    EXPECT_EQ(zu_vantor_qd_StartProcess("far", "P"), notFound);

    EXPECT_EQ(processes("far", true), (Texts{"B", "D"}));
    EXPECT_EQ(processes("far", false), (Texts{"A", "B", "C", "D"}));
    EXPECT_EQ(processes("", false), Texts{"P"});

    host::StringArray untouched({"kept"});
    EXPECT_EQ(zu_vantor_qd_GetProcessList("192.0.2.9", &untouched.handle, false), unreachable);
    EXPECT_EQ(untouched.texts(), Texts{"kept"});
}

TEST_F(ProcessExports, AProjectGetsItsFlagAndItsTextsInTheirOwnOrder) {
    EXPECT_EQ(withCluster(NewProject, "Plant", 0, "", "", ""), Outcome());
    EXPECT_EQ(only(classId::project).get<std::int32_t>(0x5AC0000C).at(0), 0);
    EXPECT_EQ(withCluster(NewProject, "Plant", 2, "x", "y", "z"), Outcome());
    EXPECT_EQ(localConfig()->getActiveProject().view(), L"Plant");
    const store::Record project = only(classId::project);
    EXPECT_EQ(textOf(project, 0xB8C00007) + textOf(project, 0xB8C00011) + textOf(project, 0xB8C00008), L"xzy");

    store::control().failNth(store::Call::Commit, 1);
    EXPECT_EQ(withCluster(NewProject, "Other", 1, "", "", ""), (Outcome{code(0x80040BAD), "zu_vantor_qd_NewProject"}));
}

} // namespace
} // namespace zu::test
