#include "hostbind/HostFunctions.h"

#include "tests/support/TemporaryFolder.h"
#include "zu/hox/ScopedPtr.h"

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

int WINAPI printMessageBox(HWND, const char* text, const char* title, UINT style) {
    std::fprintf(stderr, "%s (%X): %s", title, style, text);
    std::fflush(stderr);
    return IDOK;
}

} // namespace

// Takes the place of the import, so that a death test can read the message.
extern "C" {
auto* __imp_MessageBoxA = printMessageBox;
}

namespace zu::hostbind {
namespace {

using Module = hox::Owned<HMODULE, FreeLibrary>;

class HostBinding : public testing::Test {
protected:
    ~HostBinding() override {
        SetQDRTModule(nullptr);
        SetQDRTTLSIndex(TLS_OUT_OF_INDEXES);
        TlsFree(slot);
    }

    /// Loads a copy of a probe. Copies of one probe have the same key, and every probe has the image version 0.
    Module load(const std::string& name, const char* probe = PROBE_A) {
        const auto copy = folder.path() / name;
        std::filesystem::copy_file(probe, copy);
        Module module(LoadLibraryW(copy.c_str()));
        EXPECT_NE(module, nullptr);
        return module;
    }

    std::vector<Module> loadMany(int count) {
        std::vector<Module> modules;
        while (std::ssize(modules) < count) modules.push_back(load("host" + std::to_string(modules.size()) + ".dll"));
        return modules;
    }

    void* callIn(HMODULE module) {
        SetQDRTModule(module);
        return whoAmI();
    }
    void* callIn(const Module& module) { return callIn(module.get()); }

    test::TemporaryFolder folder;
    const DWORD slot = TlsAlloc();
    Thunk<void*()> whoAmI{"WhoAmI"};
};

TEST_F(HostBinding, PrefersTheThreadsModuleThenTheNamedOneThenThoseLoaded) {
    EXPECT_EQ(GetQDRTModule(), nullptr);
    const Module lastResort = load("qdffrt.dll");
    EXPECT_EQ(whoAmI(), lastResort.get());
    const Module usual = load("qdrt.dll");
    EXPECT_EQ(whoAmI(), usual.get());
    const Module named = load("named.dll");
    EXPECT_EQ(callIn(named), named.get());

    const Module own = load("own.dll");
    EXPECT_EQ(SetQDRTThreadModule(own.get()), nullptr);
    SetQDRTTLSIndex(slot);
    EXPECT_EQ(whoAmI(), named.get());
    TlsSetValue(slot, own.get());
    {
        const ScopedThreadModule bracket(usual.get());
        EXPECT_EQ(whoAmI(), usual.get());
    }
    EXPECT_EQ(whoAmI(), own.get());
}

TEST_F(HostBinding, ThreadsOfModulesWithEqualKeysEachReachTheirOwn) {
    const std::vector<Module> modules = loadMany(8);
    SetQDRTTLSIndex(slot);
    // Many records, since the race is for the first filling of each.
    std::vector<std::unique_ptr<Thunk<void*()>>> thunks(20'000);
    for (auto& thunk : thunks) thunk = std::make_unique<Thunk<void*()>>("WhoAmI");

    std::atomic<int> strays = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([&, own = modules[i % 8].get()] {
            const ScopedThreadModule bracket(own);
            for (const auto& thunk : thunks) strays += ((*thunk)() != own) + ((*thunk)() != own);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(strays, 0);
}

TEST_F(HostBinding, AnotherModuleAtTheSameHandleIsResolvedAfresh) {
    Module module = load("first.dll");
    const HMODULE handle = module.get();
    QDRTImportRecord record("WhoAmI");
    const auto first = record.addressIn(handle);

    module.reset();
    module = load("second.dll", PROBE_B);
    ASSERT_EQ(module.get(), handle);
    const auto second = reinterpret_cast<QDRTImportRecord::Address>(GetProcAddress(handle, "WhoAmI"));
    ASSERT_NE(second, first);
    EXPECT_EQ(record.addressIn(handle), second);
}

TEST_F(HostBinding, ANinthModuleNeedsTheSlotOfOneThatWasUnloaded) {
    constexpr const char* noSlot =
        "Fatal Error \\(2010\\): quadrelv.lib was unable to locate a suitable location to resolve \"WhoAmI\". "
        "This may happen when too many instances of Quadrel have been loaded into the same process.$";
    const HMODULE lacksTheFunction = GetModuleHandleW(L"kernel32.dll");
    std::vector<Module> modules = loadMany(9);
    for (int i = 0; i < 8; ++i) callIn(modules[i]);
    EXPECT_EXIT(callIn(modules[8]), testing::ExitedWithCode(1), noSlot);
    EXPECT_EXIT(callIn(lacksTheFunction), testing::ExitedWithCode(1), noSlot);

    modules.erase(modules.begin() + 3);
    EXPECT_EXIT(callIn(lacksTheFunction), testing::ExitedWithCode(1),
                "Fatal Error \\(2010\\): quadrelv.lib could not locate \"WhoAmI\".$");
    for (const Module& module : modules) EXPECT_EQ(callIn(module), module.get());
}

TEST_F(HostBinding, AMissingModuleOrFunctionEndsTheProcess) {
    EXPECT_EXIT(whoAmI(), testing::ExitedWithCode(1), ": quadrelv.lib was not called from a Quadrel process.$");
    SetQDRTModule(GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EXIT(Occur(1), testing::ExitedWithCode(1), ": quadrelv.lib could not locate \"Occur\".$");
}

} // namespace
} // namespace zu::hostbind
