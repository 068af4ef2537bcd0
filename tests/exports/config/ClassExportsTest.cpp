#include "standins/install/Install.h"
#include "standins/monads/Monads.h"
#include "tests/exports/config/PopulatedConfigTest.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Signal.h"

#include <thread>

namespace zu::test {
namespace {

namespace monads = standins::monads;
using host::Texts;

const Texts simulatorCategories{"I/O Servers", "Simulation"};

/// The DLL reads the libraries once in a process, so each of these tests runs in a process of its own.
class ClassCategories : public ConfigExportTest {
protected:
    ClassCategories() { installed.registry().set(LR"(Software\Kestrova\Vantor)", L"CurrentPath", folder.path()); }

    ~ClassCategories() override {
        EXPECT_EQ(tag->loaded + simulator->loaded, 0);
        EXPECT_EQ(tag->liveObjects + simulator->liveObjects, 0);
    }

    void install(std::initializer_list<const char*> files) const {
        for (const char* file : files) copy_file(standins::moduleFolder() / file, folder.path() / file);
    }

    /// A failure leaves what the array held.
    static Texts categoriesOf(const char* className, std::uint32_t expectedCode = 0) {
        host::StringArray categories({"untouched"});
        EXPECT_EQ(zu_vantor_qd_GetClassCategories(className, &categories.handle), code(expectedCode)) << className;
        return categories.texts();
    }

    const TemporaryFolder folder;
    const monads::Control tag{monads::tagClass};
    const monads::Control simulator{monads::ioServerClass};
};

TEST_F(ClassCategories, ComeFromTheLibrariesThatTheFirstCallFinds) {
    if (ranInAFreshProcess()) return;
    folder.write("Broken.mnd", "no module");
    install({"Simulator.mnd"});
    EXPECT_EQ(categoriesOf("SIMULATOR"), simulatorCategories);
    install({"Tag.mnd"});
    EXPECT_EQ(categoriesOf("Tag", 0x8ABC700A), Texts{"untouched"});

    hox::Vector<hox::WString> categories{L"replaced"};
    EXPECT_EQ(zu_vantor_qd_GetClassCategoriesInHOXString("Simulator", &categories), 0);
    EXPECT_EQ(categories, (hox::Vector<hox::WString>{L"I/O Servers", L"Simulation"}));
}

TEST_F(ClassCategories, TheLaterLibraryWins) {
    if (ranInAFreshProcess()) return;
    install({"Simulator.mnd", "Tag.mnd"});
    std::wcscpy(tag->alias, L"SIMULATOR");
    EXPECT_EQ(categoriesOf("Simulator"), Texts{"Variables"});
}

TEST_F(ClassCategories, AListedClassThatIsNotServedIsLeftOut) {
    if (ranInAFreshProcess()) return;
    install({"Simulator.mnd", "Tag.mnd"});
    simulator->hasNoClass = true;
    categoriesOf("Simulator", 0x8ABC700A);
    EXPECT_EQ(categoriesOf("Tag"), Texts{"Variables"});
}

TEST_F(ClassCategories, OnlyAFailureOfTheFoundationsFamilyIsPassedOver) {
    if (ranInAFreshProcess()) return;
    install({"Simulator.mnd", "Tag.mnd"});
    simulator->failingCall = monads::Call::ClassInfo;
    const std::pair<monads::Failure, std::uint32_t> cases[] = {
        {monads::Failure::Standard, 0x80004005},
        {monads::Failure::Foreign, 0x80004005},
        {monads::Failure::OutOfMemory, 2},
        {monads::Failure::Foundation, 0},
    };
    for (const auto& [failure, expected] : cases) {
        simulator->failure = failure;
        categoriesOf("Tag", expected);
    }
    categoriesOf("Simulator", 0x8ABC700A);
}

TEST_F(ClassCategories, FirstCallersAtOnceShareOneReading) {
    if (ranInAFreshProcess()) return;
    install({"Simulator.mnd"});
    constexpr int callers = 8;
    const Signal start(Signal::Kind::Lasting);
    std::vector<std::jthread> threads;
    for (int count = 0; count < callers; ++count) {
        threads.emplace_back([&] {
            start.await();
            for (int call = 0; call < 200; ++call) EXPECT_EQ(categoriesOf("Simulator"), simulatorCategories);
        });
    }
    start.give();
    threads.clear();
    EXPECT_EQ(simulator->loads, 1);
}

class RegisteredClasses : public PopulatedConfigTest {
protected:
    void registerClass(const wchar_t* name, std::wstring_view machine = {}) const {
        installed.change([&](store::Database& database) { database.registerClass(name, L"none.mnd"); }, machine);
    }
};

TEST_F(RegisteredClasses, AreListedWithoutTheTransactionLock) {
    registerClass(L"Remote", L"far");
    store::control().resetCounts();
    host::StringArray names;
    EXPECT_EQ(withCluster(GetClassNamesByHost, "far", &names.handle), Outcome());
    EXPECT_EQ(names.texts(), (Texts{"Tag", "Simulator", "Remote"}));
    EXPECT_EQ(withCluster(GetClassNames, &names.handle), Outcome());
    EXPECT_EQ(withCluster(GetClassNamesByHost, "192.0.2.9", &names.handle),
              (Outcome{unreachable, "zu_vantor_qd_GetClassNames"}));
    EXPECT_EQ(names.texts(), (Texts{"Tag", "Simulator"}));
    EXPECT_EQ(store::control().count(store::Call::CanClientTransact), 0);
}

TEST_F(RegisteredClasses, AreAvailableWhereBothMachinesHaveThem) {
    registerClass(L"Local");
    registerClass(L"Remote", L"far");
    const struct {
        const char* className;
        const char* machine;
        std::uint8_t available;
        std::int32_t code = 0;
    } cases[] = {
        {"TAG", "far", 1},    {"Local", "localhost", 1},  {"Local", "far", 0},
        {"Remote", "far", 0}, {"Remote", "192.0.2.9", 0}, {"Tag", "192.0.2.9", 0, unreachable},
    };
    for (const auto& [className, machine, expected, expectedCode] : cases) {
        std::uint8_t available = 7;
        EXPECT_EQ(zu_vantor_qd_VerifyClassAvailability(className, machine, &available), expectedCode);
        EXPECT_EQ(available, expected) << className << " on " << machine;
    }
}

} // namespace
} // namespace zu::test
