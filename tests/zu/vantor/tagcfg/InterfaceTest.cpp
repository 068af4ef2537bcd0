/*
 * Checks what callers of the configuration interface rely on beyond single operations: the
 * position of each method in the vtable, the way from the older interface to the newer, waiting
 * for the lock, writers on several threads, remote stores and factories that fail.
 */
#include "standins/monads/Monads.h"
#include "tests/support/Slots.h"
#include "tests/zu/vantor/tagcfg/ConfigTest.h"
#include "zu/vantor/tagcfg/RemoteConfig.h"

#include <future>

namespace zu::vantor::tagcfg {
namespace {

using Interface = ConfigTest;

/// Calls as a module does that knows nothing but the position and the signature.
template <class Result, class... Arguments>
Result callSlot(void* object, int slot, std::type_identity_t<Arguments>... arguments) {
    using Function = Result (*)(void*, Arguments...);
    // Takes the first word of the object as its vtable and passes the object as an ordinary first
    // argument in place of `this`. The argument types come only from the template list, so a Name
    // is passed as a reference even when the caller writes a literal.
    return (*static_cast<Function**>(object))[slot](object, arguments...);
}

TEST_F(Interface, EveryOperationIsCalledByItsPosition) {
    using I = IConfig2;
    // Listed in vtable order, so that index and slot must agree. Moving a method or inserting one
    // before the end breaks callers that know only the positions.
    const test::Slots slots = test::slotsOf(
        &I::AddRef, &I::Release, &I::browseNode, &I::EnumerateNodes, &I::moveNode, &I::deleteNode, &I::newFolder,
        &I::newSecurity, &I::setHostAccess, &I::getACL, &I::setACL, &I::setACLs, &I::setClientUser, &I::setAlarmUser,
        &I::getClientUser, &I::getAlarmUser, &I::newProject, &I::deleteProject, &I::setProject, &I::getActiveProject,
        &I::moveProject, &I::newProcess, &I::processExists, &I::getProcessList, &I::setProcessRunning,
        &I::getProcessRunning, &I::setProcessFlagA, &I::getProcessFlagA, &I::setProcessFlagB, &I::getProcessFlagB,
        &I::setProcessDatabases, &I::getProcessDatabaseA, &I::getProcessDatabaseAURL, &I::getProcessTime,
        &I::getProcessDatabaseB, &I::getProcessDatabaseBURL, &I::setProcessNumber, &I::getProcessNumber,
        &I::setProjectProcesses, &I::getTagURLs, &I::newMonad, &I::modifyMonad, &I::mergeMonads, &I::getMonadAttributes,
        &I::getMonadClass, &I::setClassConfiguration, &I::getClassNames, &I::getIOServerURLs, &I::newConnection,
        &I::deleteConnection, &I::setSerialPort, &I::newProcess2, &I::newReservedProcess);
    ASSERT_EQ(slots.size(), 53u);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i], i);

    using Name = const hox::WString&;
    using Path = const hox::OrlixURL&;
    using Triple = const StringTriple&;
    // The cast must come before the type is lost, since a void pointer gets no adjustment to the
    // base.
    void* const object = static_cast<IConfig*>(config.get());
    // The fixture holds the only reference, so AddRef gives 2 and Release goes back to 1.
    EXPECT_EQ(callSlot<std::uint32_t>(object, 0), 2u);
    EXPECT_EQ(callSlot<std::uint32_t>(object, 1), 1u);
    // Slot 52 is newReservedProcess. Its time of 5 seconds and its number 7 are read back below
    // through slots 33 and 37.
    callSlot<void, Name, bool, bool, Triple, bool, Triple, const hox::AbsTime&, std::uint32_t, const VarData&, bool>(
        object, 52, L"System", true, false, {}, false, {}, hox::AbsTime::fromSeconds(5), 7, {}, false);
    callSlot<void, Name, Path>(object, 6, L"G", local("System"));
    EXPECT_EQ(children("System"), "G:1");
    // The extra parentheses keep the macro from splitting its argument at the comma in the
    // template list.
    EXPECT_TRUE((callSlot<bool, Name>(object, 25, L"System")));
    EXPECT_EQ((callSlot<hox::AbsTime, Name>(object, 33, L"System").seconds), 5);
    EXPECT_EQ((callSlot<std::uint32_t, Name>(object, 37, L"System")), 7u);
    EXPECT_EQ((callSlot<hox::WString, Path>(object, 44, local("P\\S"))), L"Simulator");
}

TEST_F(Interface, TheOlderInterfaceLeadsToTheNewerWithoutAReference) {
    auto& query = dynamic_cast<IGetInterface&>(static_cast<IConfig&>(*config));
    EXPECT_EQ(dynamic_cast<IConfig2*>(query.getInterface(1210)), config.get());
    EXPECT_EQ(query.getInterface(1200), query.getInterface(1210));
    EXPECT_EQ(query.getInterface(1201), nullptr);
    // The queries above added no reference, so this release is the last. detach has emptied
    // `config`, which keeps the fixture from releasing it again.
    EXPECT_EQ(config.detach()->Release(), 0u);
}

TEST_F(Interface, AnOperationGivesUpOnALockThatIsNeverFree) {
    control().refusals = 1000;
    expectFailures({{[&] { config->deleteNode(local("P")); }, "Operation timed out"}});
    // Every call was a refused request for the lock, and the operation gave up after the
    // thousandth.
    EXPECT_EQ(control().calls(), 1000);
}

TEST_F(Interface, ClientsOnManyThreadsLoseNoneOfEachOthersChanges) {
    std::vector<std::future<void>> writers;
    for (const wchar_t letter : {L'a', L'b', L'c'}) {
        writers.push_back(std::async(std::launch::async, [letter] {
            // Each writer has its own configuration, so only the lock of the store keeps their
            // changes apart.
            const auto own = Config::create();
            for (std::uint32_t length = 1; length <= 10; ++length) own->newFolder({length, letter}, local("P\\F"));
        }));
    }
    // An exception from a writer is thrown again here and fails the test.
    for (auto& writer : writers) writer.get();

    hox::Vector<hox::OrlixURL> paths;
    config->EnumerateNodes(local("P\\F"), paths);
    // Three writers with ten folders each, and the V that the fixture put there.
    EXPECT_EQ(paths.size(), 31u);
}

TEST_F(Interface, ARemoteStoreIsWrittenWithTheClassLibrariesOfThisMachine) {
    const standins::monads::Control tag(L"Tag");
    installed.addMachine(L"plant");
    installed.change(
        [](Database& database) {
            // Both is registered on the two machines with different libraries, while the other two
            // classes are each known to only one. This shows which registration counts.
            database.registerClass(L"Both", L"Elsewhere.mnd");
            database.registerClass(L"OnlyThere", L"Tag.mnd");
        },
        L"plant");
    installed.change([](Database& database) {
        database.registerClass(L"Both", L"Tag.mnd");
        database.registerClass(L"OnlyHere", L"Tag.mnd");
    });
    std::wcscpy(tag->alias, L"Both");
    // Taken before the first remote write, to show at the end that none of them reached the local
    // store.
    const std::string localStore = installed.committed().describe();

    config = RemoteConfig::create(L"plant");
    EXPECT_EQ(joined(config->getClassNames()), "Tag Simulator Both OnlyThere");
    addProcess(L"R");
    config->newMonad(L"Both", L"A", local("R"), dictionary({}), false);
    config->modifyMonad(local("R\\A"), dictionary({}), true);
    config->mergeMonads({L"Both"}, {L"B"}, local("R"), {dictionary({})}, {});
    // A class has to be registered in the remote store and on this machine; each of these lacks
    // one of the two.
    for (const wchar_t* name : {L"OnlyThere", L"OnlyHere"}) {
        EXPECT_EQ(codeOf([&] { config->newMonad(name, L"C", local("R"), dictionary({}), false); }), 0x8ABC7022);
    }
    EXPECT_EQ(children(""), "R:0");
    EXPECT_EQ(children("R"), "A:2 B:2");
    EXPECT_EQ(installed.committed().describe(), localStore);
}

TEST_F(Interface, AFactoryThatFailsLeavesNoSessionOpen) {
    // The fixture's own session would keep rqs.dll loaded and spoil the last check.
    config = nullptr;
    const auto removeRoot = [](Database& database) { database.objects.clear(); };
    installed.addMachine(L"plant");
    installed.addMachine(L"rootless");
    installed.change(removeRoot, L"rootless");
    // A machine that is found but has no root object gives a different error from one that is not
    // found.
    EXPECT_EQ(codeOf([] { RemoteConfig::create(L"rootless"); }), 0x8ABC8001);
    EXPECT_EQ(codeOf([] { RemoteConfig::create(L"unknown"); }), 0x800706BA);

    // The store of plant still has its root, but creating its configuration now fails as well,
    // because the local store is needed too.
    installed.change(removeRoot);
    EXPECT_EQ(codeOf([] { RemoteConfig::create(L"plant"); }), 0x8ABC8001);
    EXPECT_EQ(codeOf(Config::create), 0x8ABC8001);
    // The module is unloaded only if every failed factory has let go of it.
    EXPECT_EQ(GetModuleHandleW(L"rqs.dll"), nullptr);
}

} // namespace
} // namespace zu::vantor::tagcfg
