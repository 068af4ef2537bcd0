/*
 * Runs a table of configuration changes, makes a different call to the store fail in each round,
 * and checks that the store holds either all of a change or none of it. The fixture adds the
 * objects that the operations move, overwrite or delete. One undisturbed run first counts the
 * calls and records the complete result, then each round starts again from the same objects.
 */
#include "tests/zu/vantor/tagcfg/ConfigTest.h"

namespace zu::vantor::tagcfg {
namespace {

// The function is a plain pointer, so the lambdas in the table can capture nothing and reach the
// store only through the configuration they are given. The name ends up in the name of the test
// and must therefore be unique.
struct Operation {
    const char* name;
    void (*run)(IConfig2&);
};

// Differs from the empty triples that the fixtures pass for processes and projects, so that
// setting it changes the store.
const StringTriple triple{L"one", L"two", L"three"};

// Differs from what the fixtures store: F\V has 1.0 under the key 100, and S has no attributes.
VarData attributes() {
    return dictionary({{100.0, 2.0}, {L"ModemPause", 9.0}});
}

// One line to an operation reads better than three.
// clang-format off
const Operation operations[]{
    {"move node", [](IConfig2& c) { c.moveNode(local("P\\F"), local("Q\\G")); }},
    {"rename process", [](IConfig2& c) { c.moveNode(local("P"), local("R")); }},
    {"delete folder", [](IConfig2& c) { c.deleteNode(local("P\\F")); }},
    {"delete process", [](IConfig2& c) { c.deleteNode(local("P")); }},
    {"folder over monad", [](IConfig2& c) { c.newFolder(L"S", local("P")); }},
    {"security", [](IConfig2& c) { c.newSecurity(local("P\\S"), L"Guest", false, true, true, true); }},
    {"host access", [](IConfig2& c) { c.setHostAccess(L"P", L"other", false); }},
    {"list", [](IConfig2& c) { c.setACL(local("P\\S"), security::ACL::defaultList()); }},
    {"lists", [](IConfig2& c) { c.setACLs(local("P"), {L"F", L"S"}, {aclWithHost(L"a"), aclWithHost(L"b")}); }},
    {"client user", [](IConfig2& c) { c.setClientUser(L"A", credentialsOfAnn()); }},
    {"alarm user", [](IConfig2& c) { c.setAlarmUser(L"A", credentialsOfAnn()); }},
    {"new project", [](IConfig2& c) { c.newProject(L"C", true, triple); }},
    {"update project", [](IConfig2& c) { c.newProject(L"A", false, triple); }},
    {"delete project", [](IConfig2& c) { c.deleteProject(L"A"); }},
    {"activate project", [](IConfig2& c) { c.setProject(L"B"); }},
    {"rename project", [](IConfig2& c) { c.moveProject(L"A", L"C"); }},
    {"processes of project", [](IConfig2& c) { c.setProjectProcesses(L"A", {L"Q", L"P"}); }},
    {"new process", [](IConfig2& c) { c.newProcess(L"R", true, true, triple, true, triple, {}, 1, false); }},
    {"reserved name", [](IConfig2& c) { c.newReservedProcess(L"QD", true, false, {}, false, {}, {}, 0, {}, false); }},
    {"overwrite process", [](IConfig2& c) { c.newProcess2(L"P", true, true, triple, true, {}, {}, 1, 1.0, true); }},
    {"running", [](IConfig2& c) { c.setProcessRunning(L"Q", true); }},
    {"flag A", [](IConfig2& c) { c.setProcessFlagA(L"Q", true); }},
    {"flag B", [](IConfig2& c) { c.setProcessFlagB(L"Q", true); }},
    {"databases", [](IConfig2& c) { c.setProcessDatabases(L"Q", triple); }},
    {"number", [](IConfig2& c) { c.setProcessNumber(L"Q", 1); }},
    {"new monad", [](IConfig2& c) { c.newMonad(L"Tag", L"W", local("P"), attributes(), false); }},
    {"overwrite monad", [](IConfig2& c) { c.newMonad(L"Tag", L"S", local("P"), attributes(), true); }},
    {"modify monad", [](IConfig2& c) { c.modifyMonad(local("P\\F\\V"), dictionary({{101.0, 1.0}}), false); }},
    {"merge monads", [](IConfig2& c) {
        // S is already a monad, F is a folder and W is free, so one call meets all three cases.
        c.mergeMonads({L"Simulator", L"Tag", L"Tag"}, {L"S", L"F", L"W"}, local("P"),
                      {attributes(), attributes(), attributes()},
                      {aclWithHost(L"a"), aclWithHost(L"b"), aclWithHost(L"c")});
    }},
    {"new class configuration", [](IConfig2& c) { c.setClassConfiguration(L"A", L"Simulator", attributes()); }},
    {"update class configuration", [](IConfig2& c) { c.setClassConfiguration(L"A", L"Tag", attributes()); }},
    {"connect", [](IConfig2& c) { c.newConnection(local("Q\\x"), local("P\\S\\Inner.y")); }},
    {"disconnect", [](IConfig2& c) { c.deleteConnection(local("Q\\x"), local("P\\S.y")); }},
    {"new port", [](IConfig2& c) { c.setSerialPort(L"A", 2, attributes()); }},
    {"update port", [](IConfig2& c) { c.setSerialPort(L"A", 1, attributes()); }},
};
// clang-format on

class AllOrNothing : public ConfigTest, public testing::WithParamInterface<Operation> {
protected:
    // The base class has already made P with F, F\V and S. A new operation in the table needs its
    // objects here, or its undisturbed run fails or changes nothing.
    AllOrNothing() {
        addProcess(L"Q");
        config->newMonad(L"Tag", L"Inner", local("P"), dictionary({}), false);
        // Gives the "connect" operation a sink that is a monad within a monad.
        config->moveNode(local("P\\Inner"), local("P\\S\\Inner"));
        config->newConnection(local("Q\\x"), local("P\\S.y"));
        config->setACLs(local("P"), {L"S"}, {aclWithHost(L"kept")});
        config->setHostAccess(L"P", L"kept", true);
        config->newProject(L"A", true, {});
        config->newProject(L"B", false, {});
        // Class Tag and port 1 now exist for project A, so the "update" operations find an entry,
        // while Simulator and port 2 remain free for the "new" ones.
        config->setClassConfiguration(L"A", L"Tag", 1.0);
        config->setSerialPort(L"A", 1, dictionary({{L"ModemRetries", 7.0}}));
    }
};

TEST_P(AllOrNothing, WhicheverCallOfTheStoreFails) {
    const Database before = installed.committed();
    control().resetCounts();
    GetParam().run(*config);
    // The number of store calls in a run that succeeds, and so the number of rounds below.
    const std::int64_t calls = control().calls();
    const std::string complete = installed.committed().describe();
    // If the operation changed nothing, the two permitted outcomes would look alike and the rounds
    // would prove nothing.
    ASSERT_NE(complete, before.describe());
    ASSERT_EQ(control().count(Call::Commit), 1);

    for (std::int64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        // The run before may have committed. Only the objects are put back, not the rest of the
        // database.
        installed.change([&](Database& database) { database.objects = before.objects; });
        control().failNth(n);
        const bool hasFailed = codeOf([&] { GetParam().run(*config); }) != 0;
        // Shows that the round really reached its failing call.
        ASSERT_TRUE(control().failedCall());
        // An operation may get over the failed call, but then its change must be complete. If it
        // reports an error, the store must be as it was before.
        ASSERT_EQ(installed.committed().describe(), hasFailed ? before.describe() : complete);
        ASSERT_FALSE(installed.isLocked());
    }
}

// GoogleTest takes only letters, digits and underscores in the name of a parameter, so "move node"
// becomes move_node.
std::string nameOf(const testing::TestParamInfo<Operation>& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, AllOrNothing, testing::ValuesIn(operations), nameOf);

} // namespace
} // namespace zu::vantor::tagcfg
