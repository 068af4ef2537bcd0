#include "zu/vantor/config/rqs/RqsLibrary.h"

#include "standins/install/Install.h"
#include "tests/zu/vantor/config/rqs/StoreTest.h"

#include <windows.h>

namespace zu::vantor::config::rqs {
namespace {

using namespace test;

const std::wstring nativeKey = L"Software\\Kestrova\\Confluxer";
const std::wstring key32 = L"Software\\Wow6432Node\\Kestrova\\Confluxer";

int loadedLibraries() {
    return (GetModuleHandleW(L"rqs.dll") != nullptr) + (GetModuleHandleW(L"rqsutils.dll") != nullptr);
}

using StoreLoader = StoreTest;

TEST_F(StoreLoader, LoadsForTheFirstUserAndUnloadsAfterTheLast) {
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(loadedLibraries(), 0);
        {
            const Configuration first;
            { const Configuration second; }
            EXPECT_EQ(loadedLibraries(), 2);
            EXPECT_EQ(control().count(Call::Finalize), round - 1);
        }
        EXPECT_EQ(control().count(Call::Initialize), round);
        EXPECT_EQ(control().count(Call::Finalize), round);
    }
    EXPECT_EQ(RqsLibrary::finalize(), static_cast<HResult>(0x80004005));
}

TEST_F(StoreLoader, TakesTheDirectoryFromTheFirstValueThatCounts) {
    struct Value {
        std::wstring key, name, text;
    };
    const std::wstring good = standins::moduleFolder().native() + L"\\";
    const std::wstring bad = L"C:\\nowhere\\";
    const std::pair<std::vector<Value>, bool> cases[]{
        {{}, false},
        {{{nativeKey, L"SelfRegisteredRqsPath", good}, {nativeKey, L"CurrentRqsPath", bad}}, true},
        {{{nativeKey, L"SelfRegisteredRqsPath", bad}, {nativeKey, L"CurrentRqsPath", good}}, false},
        {{{nativeKey, L"SelfRegisteredRqsPath", standins::moduleFolder()}}, true},
        {{{nativeKey, L"SelfRegisteredRqsPath", std::wstring(260, L'x')}, {nativeKey, L"CurrentRqsPath", good}}, true},
        {{{nativeKey, L"CurrentRqsPath", good}, {nativeKey, L"SelfRegisteredPath", bad}}, true},
        {{{nativeKey, L"SelfRegisteredRqsPath", L""},
          {nativeKey, L"CurrentRqsPath", bad},
          {nativeKey, L"CurrentPath", good}},
         true},
        {{{nativeKey, L"SelfRegisteredPath", good}, {key32, L"SelfRegisteredPath", bad}}, true},
        {{{nativeKey, L"SelfRegisteredPath", L""}, {nativeKey, L"CurrentPath", good}}, false},
        {{{key32, L"SelfRegisteredPath", good}, {nativeKey, L"CurrentPath", bad}}, true},
        {{{key32, L"SelfRegisteredRqsPath", bad}, {key32, L"CurrentPath", good}}, true},
    };
    installed.registry().remove(nativeKey, L"SelfRegisteredRqsPath");
    for (int row = 0; const auto& [values, opens] : cases) {
        for (const auto& [key, name, text] : values) installed.registry().set(key, name, text);
        EXPECT_EQ(codeOf([] { Configuration(); }), opens ? 0 : 0x80004005) << "row " << row;
        for (const auto& [key, name, text] : values) installed.registry().remove(key, name);
        ++row;
    }
}

TEST(StoreDirectory, ComesFromThe32BitViewOnlyBesideANativeKey) {
    PrivateRegistry registry;
    registry.set(key32, L"CurrentPath", standins::moduleFolder());
    for (const int libraries : {0, 2}) {
        const RqsLibrary::User user;
        EXPECT_EQ(loadedLibraries(), libraries);
        registry.set(nativeKey, L"Unrelated", L"");
    }
}

TEST_F(StoreLoader, UndoesAHalfLoadAndTriesAgainLater) {
    const TemporaryFolder folder;
    installed.registry().set(nativeKey, L"SelfRegisteredRqsPath", folder.path());
    copy(standins::moduleFolder() / "rqs.dll", folder.path());
    {
        const RqsLibrary::User user;
        EXPECT_EQ(loadedLibraries(), 0);
        EXPECT_EQ(messageOf<RQSException>([] { Configuration(); }),
                  "Failed to get CFX Configuration interface for Vantor: 0x80004005");
    }
    copy(standins::moduleFolder() / "rqsutils.dll", folder.path());
    EXPECT_NO_THROW(Configuration());
}

TEST_F(StoreLoader, CountsAUserWhoseInitialisationFailedAndRefusesANullRequest) {
    control().failNth(Call::Initialize, 1, 0x80001234);
    EXPECT_EQ(RqsLibrary::initialize(), static_cast<HResult>(0x80001234));
    HResult result = 0;
    EXPECT_FALSE(RqsLibrary::getConfiguration(nullptr, &result));
    EXPECT_EQ(result, static_cast<HResult>(0x80004003));
    const ConfigurationRequest request;
    EXPECT_TRUE(RqsLibrary::getConfiguration(&request, nullptr));

    // A success without an interface.
    control().failNth(Call::GetConfiguration, 1, 1);
    EXPECT_FALSE(RqsLibrary::getConfiguration(&request, &result));
    EXPECT_EQ(result, static_cast<HResult>(0x80004005));
    EXPECT_EQ(RqsLibrary::finalize(), 0);
    EXPECT_EQ(loadedLibraries(), 0);
}

TEST(StoreLoaderDeathTest, KeepsTheStoreForGoodAfterAMillionUsers) {
    const auto librariesLeftAfter = [](int users) {
        const InstalledStandIns installed;
        for (int i = 0; i < users; ++i) RqsLibrary::initialize();
        for (int i = 0; i < users; ++i) RqsLibrary::finalize();
        return loadedLibraries();
    };
    EXPECT_EXIT(std::exit(librariesLeftAfter(1'000'000)), testing::ExitedWithCode(2), "");
    EXPECT_EQ(librariesLeftAfter(999'999), 0);
}

} // namespace
} // namespace zu::vantor::config::rqs
