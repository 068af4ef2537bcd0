#include "zu/vantor/MonadLibrary.h"

#include "standins/install/Install.h"
#include "standins/monads/Monads.h"
#include "tests/support/Expect.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/Slots.h"
#include "tests/support/TaskAllocations.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/osdep/InstallDirectories.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/vantor/GetMonadDirectory.h"

namespace zu::vantor {
namespace {

using namespace test;
using namespace standins::monads;
using hox::WString;
using Names = hox::Vector<WString>;

TEST(MonadDirectory, IsTheCurrentPathElseTheLastElseTheSharedOne) {
    PrivateRegistry registry;
    const std::wstring key = L"Software\\Kestrova\\Vantor";
    const WString shared = hox::osdep::GetZUSharedDir() + L"\\Vantor";
    EXPECT_EQ(GetMonadDirectory(), shared);
    registry.set(key, L"CurrentPath", 7);
    EXPECT_EQ(GetMonadDirectory(), shared);
    registry.set(key, L"LastPath", L"C:\\last");
    EXPECT_EQ(GetMonadDirectory(), L"C:\\last");
    registry.set(key, L"CurrentPath", L"C:\\current");
    EXPECT_EQ(GetMonadDirectory(), L"C:\\current");
    registry.set(key, L"CurrentPath", L"");
    EXPECT_EQ(GetMonadDirectory(), L"");
}

TEST(MonadInterfaces, HaveTheSlotsOfTheClassLibraries) {
    using L = monad::IMonadLibrary;
    using C = monad::IMonadClass;
    EXPECT_EQ(slotsOf(&L::findClass, &L::getClassNames, &L::release), (Slots{0, 1, 2}));
    EXPECT_EQ(slotsOf(&C::validate, &C::constructClassInfo, &C::release), (Slots{1, 7, 10}));
}

class MonadLibraries : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(server->loaded, 0);
        EXPECT_EQ(server->liveObjects, 0);
    }

    /// The I/O server's library under another file name.
    WString copyAs(const wchar_t* name) const {
        const auto copy = folder.path() / name;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(standins::moduleFolder() / L"Simulator.mnd", copy);
        return copy.c_str();
    }

    const Control server{ioServerClass};
    const TemporaryFolder folder;
};

TEST_F(MonadLibraries, IsEnteredByItsLowerCaseBaseNameAndServesItsClasses) {
    const MonadLibrary library(copyAs(L"v1.2\\SIMulator.abc"));
    EXPECT_EQ(library.getClassNames(), Names{L"Simulator"});
    EXPECT_FALSE(library.findClass(L"Tag"));
    EXPECT_TRUE(library.findClass(L"Simulator"));
    EXPECT_TRUE(MonadLibrary(L"Tag.mnd").findClass(L"Tag"));
    EXPECT_EQ(server->loads, 1);
    EXPECT_EQ(server->liveObjects, 1);
}

TEST_F(MonadLibraries, AClassValidatesAndItsDescriptionOutlivesTheLibrary) {
    VarData attributes = VarData::makeDictionary();
    attributes[L"Scan"] = VarData::makeDictionary();
    attributes[L"Scan"][L"Period"] = -1.0;
    const TaskAllocations allocations;
    {
        monad::IMonadClass::Refusal refusal;
        const auto info = [&] {
            const MonadLibrary library(L"Simulator.mnd");
            const monad::ClassPtr found = library.findClass(L"Simulator");
            EXPECT_TRUE(found->validate(VarData::makeDictionary(), refusal));
            EXPECT_FALSE(found->validate(attributes, refusal));
            return found->classInfo();
        }();
        EXPECT_EQ(refusal.path, (Names{L"Scan", L"Period"}));
        EXPECT_EQ(refusal.reason, L"must not be negative");
        EXPECT_EQ(info.categories, (Names{L"I/O Servers", L"Simulation"}));
        EXPECT_TRUE(info.allowsInstances);
    }
    EXPECT_EQ(allocations.live(), 0);
}

TEST_F(MonadLibraries, APathNeedsAThreeLetterExtension) {
    for (const WString& path :
         Names{L"", L".mnd", L"Simulator", L"C:\\a.b\\c", copyAs(L"Simulator.mn"), copyAs(L"Simulator.mnds")}) {
        EXPECT_EQ(messageOf<hox::exception::InvalidArgument2>([&] { MonadLibrary{path}; }),
                  "Invalid argument(s): Monad DLL path");
    }
}

TEST_F(MonadLibraries, AMissingModuleOrEntryPointIsASystemError) {
    for (const WString& path : Names{L"a.mnd", folder.write("Text.mnd", "no module").c_str(), copyAs(L"Other.mnd")}) {
        EXPECT_THROW(MonadLibrary{path}, hox::osdep::WinError);
    }
    EXPECT_EQ(server->loads, 1);
}

TEST_F(MonadLibraries, AnEntryPointThatAnswersNullIsAnError) {
    server->hasNoLibrary = true;
    EXPECT_THROW(MonadLibrary(L"Simulator.mnd"), hox::exception::UnexpectedError);
}

TEST_F(MonadLibraries, WhatALibraryThrowsSurvivesItsUnloading) {
    const struct {
        Failure failure;
        std::uint32_t code;
        std::string message;
    } cases[] = {
        {Failure::Foundation, 0x8ABCF00D, "class library failure"},
        {Failure::Standard, 0x80004005, "class library failure"},
        {Failure::OutOfMemory, 2, "std::bad_alloc"},
        {Failure::Foreign, 0x80004005, "std::bad_exception"},
    };
    for (const Call call : {Call::Entry, Call::FindClass, Call::GetClassNames}) {
        for (const auto& [failure, code, message] : cases) {
            server->failingCall = call;
            server->failure = failure;
            try {
                const MonadLibrary library(L"Simulator.mnd");
                library.findClass(library.getClassNames().front());
                ADD_FAILURE() << "nothing thrown";
            } catch (const std::exception& error) {
                EXPECT_EQ(server->loaded, 0);
                EXPECT_EQ(hox::exception::errorCodeOf(error), code);
                EXPECT_EQ(error.what(), message);
                EXPECT_EQ(dynamic_cast<const hox::exception::Exception*>(&error) != nullptr,
                          failure == Failure::Foundation);
            }
        }
    }
}

} // namespace
} // namespace zu::vantor
