#include "zu/vantor/config/rqs/SharedLock.h"

#include "tests/zu/vantor/config/rqs/StoreTest.h"

#include <future>

#include <windows.h>

namespace zu::vantor::config::rqs {
namespace {

using namespace test;

using hox::exception::Timeout;
using TransactionLock = StoreTest;

TEST_F(TransactionLock, AsksOnceForEveryTenMillisecondsOfItsBudget) {
    const struct {
        int budget, refusals, questions;
        bool granted;
    } cases[]{{100, 0, 1, true}, {100, 9, 10, true}, {100, 10, 10, false},
              {11, 5, 2, false}, {0, 1, 1, false},   {INT_MIN, 1, 1, false}};
    const Configuration configuration;
    for (const auto& row : cases) {
        control().resetCounts();
        control().refusals = row.refusals;
        EXPECT_EQ(codeOf([&] { const SharedLock lock(configuration, row.budget); }), row.granted ? 0 : 0x8ABC7003);
        EXPECT_EQ(control().count(Call::CanClientTransact), row.questions);
        EXPECT_EQ(control().count(Call::ClientTransactionComplete), row.granted);
    }
}

TEST_F(TransactionLock, PassesOnAFailedQuestionButNotAFailedCompletion) {
    control().failNth(Call::CanClientTransact, 1);
    EXPECT_EQ(codeOf([] { Transaction(); }), 0x80040BAD);
    EXPECT_EQ(control().count(Call::ClientTransactionComplete), 0);
    control().failNth(Call::ClientTransactionComplete, 1);
    EXPECT_NO_THROW(Transaction());
    EXPECT_EQ(control().failedCall(), Call::ClientTransactionComplete);
}

TEST_F(TransactionLock, NestsOnOneSessionAndExcludesOthers) {
    {
        const Transaction outer;
        { const SharedLock inner(outer.configuration, 0); }
        EXPECT_TRUE(installed.isLocked());
        EXPECT_THROW(Transaction(), Timeout);
        EXPECT_THROW(std::async(std::launch::async, [&] { const SharedLock lock(outer.configuration, 0); }).get(),
                     Timeout);
    }
    EXPECT_FALSE(installed.isLocked());
}

TEST_F(TransactionLock, EndsInARollbackAndBeginsWithWhatOthersCommitted) {
    Configuration configuration;
    Vantor root(configuration.getVantor());
    {
        Transaction other;
        other.addProcess(L"P");
        other.configuration.commit();
    }
    {
        const SharedLock lock(configuration, 0);
        root.getProcess(L"P").setName(L"Uncommitted");
    }
    const SharedLock lock(configuration, 0);
    EXPECT_EQ(root.getProcesses().at(0).getName(), L"P");
}

TEST(TransactionLockDeathTest, HoldsAcrossProcessesAndIsFreedWhenItsHolderDies) {
    // A child runs this test from its beginning, and is led to its parent's store.
    std::optional<InstalledStandIns> installed(std::in_place);
    if (const wchar_t* const folder = _wgetenv(L"ZU_TEST_STORE")) {
        installed->registry().set(L"Software\\Kestrova\\Confluxer", standins::store::folderValue, folder);
    } else {
        _wputenv_s(L"ZU_TEST_STORE", installed->storeFolder().c_str());
    }
    const auto die = [&](bool asExpected) {
        installed.reset();
        TerminateProcess(GetCurrentProcess(), asExpected ? 0 : 1);
    };
    const auto dieInATransaction = [&] {
        Transaction transaction;
        transaction.addProcess(L"Committed");
        transaction.configuration.commit();
        transaction.addProcess(L"Uncommitted");
        die(true);
    };

    std::optional<Transaction> held;
    const bool wasRefused = codeOf([&] { held.emplace(); }) == 0x8ABC7003;
    EXPECT_EXIT(die(wasRefused), testing::ExitedWithCode(0), "");
    held.reset();
    EXPECT_EXIT(dieInATransaction(), testing::ExitedWithCode(0), "");

    const Configuration configuration;
    const SharedLock lock(configuration, 10'000);
    const auto processes = Vantor(configuration.getVantor()).getProcesses();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0].getName(), L"Committed");
    _wputenv_s(L"ZU_TEST_STORE", L"");
}

} // namespace
} // namespace zu::vantor::config::rqs
