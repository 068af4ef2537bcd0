#include "tests/support/Bytes.h"
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/vantor/config/rqs/Schema.h"
#include "zu/vantor/tagcfg/ReservedProcess.h"

namespace zu::vantor::tagcfg {
namespace {

using Processes = ConfigTest;

std::string joined(const StringTriple& triple) {
    return tagcfg::joined({triple.first, triple.second, triple.third});
}

TEST_F(Processes, OverwritingRewritesTheRecordAndKeepsTheNameAndTheNodes) {
    EXPECT_EQ(test::toHex(stored(rqs::classId::process).at(0).get<std::uint8_t>(0xE2C00018)),
              "01 00 00 00 00 00 00 00 00 00 00 00");
    expectFailures({{[&] { addProcess(L"p"); }, "The object already exists"}});

    config->newProcess2(L"p", true, false, {L"a", L"one", L"c"}, true, {L"d", L"two", L"f"},
                        hox::AbsTime::fromDouble(2.5), 7, true, true);
    EXPECT_EQ(describeObjectWith("=\"P\""),
              R"(58C0000D=7 5AC0000F=1 5AC00010=0 5AC00016=1 68C00017=2.5 B8C00009="P" B8C0000B="a" B8C0000C="c" )"
              R"(B8C00011="Morvast 5" B8C00012="one" B8C00013="d" B8C00014="two" B8C00015="f" )"
              R"(E2C00018=<0200000001> EEC00008=[5 6])");
    EXPECT_EQ(config->getProcessTime(L"P").toDouble(), 2.5);
    EXPECT_EQ(joined(config->getProcessDatabaseA(L"P")), "a one c");
    EXPECT_EQ(joined(config->getProcessDatabaseB(L"P")), "d two f");
    EXPECT_EQ(config->getProcessDatabaseAURL(L"P").toString(), LR"(\\a\one)");
    EXPECT_EQ(config->getProcessDatabaseBURL(L"P").toString(), LR"(\\d\two)");
}

TEST_F(Processes, EachSetterChangesItsOwnField) {
    const auto flags = [&] {
        return std::array{config->getProcessRunning(L"P"), config->getProcessFlagA(L"P"),
                          config->getProcessFlagB(L"P")};
    };
    config->setProcessRunning(L"P", true);
    EXPECT_EQ(flags(), (std::array{true, false, false}));
    config->setProcessFlagA(L"P", true);
    EXPECT_EQ(flags(), (std::array{true, true, false}));
    config->setProcessFlagB(L"P", true);
    config->setProcessRunning(L"P", false);
    EXPECT_EQ(flags(), (std::array{false, true, true}));

    config->setProcessNumber(L"P", 0xFFFFFFFE);
    EXPECT_EQ(config->getProcessNumber(L"P"), 0xFFFFFFFE);

    config->setProcessDatabases(L"P", {L"", L"history", L"path"});
    EXPECT_EQ(config->getProcessDatabaseA(L"P").second, L"history");
    EXPECT_EQ(config->getProcessDatabaseB(L"P").third, L"path");
    EXPECT_TRUE(config->getProcessDatabaseAURL(L"P").segments().empty());
    expectFailures({{[&] { config->setProcessRunning(L"X", true); }, R"(The object does not exist: Process "X")"}});
}

TEST_F(Processes, OnlyTheReservedSlotTakesAReservedName) {
    expectRefusedOutright({
        {[&] { addProcess(L"System"); }, "Process name can not be set to a reserved process name."},
        {[&] { addProcess(L""); }, "Invalid argument(s): Process name is empty or invalid."},
        {[&] { addProcess(L"a\\b"); }, "Invalid argument(s): Process name is empty or invalid."},
        {[&] { addProcess(L"a/b"); }, "Invalid argument(s): Process name is empty or invalid."},
    });
    EXPECT_EQ(codeOf([&] { addProcess(L"System"); }), 0x8BBB003F);
    EXPECT_FALSE(config->processExists(L"System"));

    config->newReservedProcess(L"System", false, false, {}, false, {}, {}, 0, {}, false);
    EXPECT_TRUE(config->processExists(L"SYSTEM"));
    hox::Vector<hox::WString> names{L"stale"};
    config->getProcessList(names);
    EXPECT_EQ(tagcfg::joined(names), "P System");
}

TEST(ReservedNames, AreFourNamesAndAPrefixWithOneException) {
    for (const hox::WString name :
         {L"system", L"qd", L"Fp", L"__hidden_zu_fake_process__", L"ZU_", L"zu_x", L"ZU_TLMQ"}) {
        EXPECT_TRUE(qd::IsReservedProcessName(name)) << testing::PrintToString(name);
    }
    for (const hox::WString name : {L"Systems", L"ZU_TLMQ_", L"zu_tlmq_x", L"aZU_", L"ZU", L""}) {
        EXPECT_FALSE(qd::IsReservedProcessName(name)) << testing::PrintToString(name);
    }
}

} // namespace
} // namespace zu::vantor::tagcfg
