#include "standins/host/Fifo.h"
#include "standins/host/Host.h"
#include "tests/support/Expect.h"
#include "tests/support/FindExport.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/InstalledStandIns.h"
#include "tests/support/ProcessResources.h"
#include "tests/support/RedirectedImports.h"
#include "tests/support/Signal.h"
#include "zu_vantor_qd_cpp.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <windows.h>

// This program is not linked against the library or the stack, so it decides when they are loaded.

namespace zu::test {
namespace {

namespace host = standins::host;

class Unload : public testing::Test {
protected:
    /// The connection's first events may still be on their way.
    void connect(std::uint32_t occurrence) const {
        std::uint32_t refnum = 0;
        std::uint32_t isError = 0;
        ASSERT_EQ(EXPORT(zu_vantor_qd_Connect2)("variable", false, false, 0, 0, 0, occurrence, &refnum, &isError), 0);
    }

    std::int32_t subscribe(const wchar_t* url, host::Fifo& fifo, bool isRead, std::uint64_t* handle) const {
        return EXPORT(netvar_subscribe3)(url, fifo.reference(), host::Variant(0.0).release(), 0, 0, 0, isRead, false,
                                         false, 0, 0, nullptr, 0, host::Fifo::read, host::Fifo::write, nullptr, handle);
    }

    std::uint32_t startFlush(std::uint32_t occurrence) const {
        std::uint32_t refnum = 0;
        EXPORT(zu_vantor_qd_FlushAllConnections)(0, &occurrence, &refnum);
        return refnum;
    }

    /// Ends the session and lets go of the library. If that is still loaded then, it takes hold of it again.
    bool staysLoaded() {
        EXPORT(zu_vantor_qd_Startup)();
        EXPORT(zu_vantor_qd_Cleanup)();
        FreeLibrary(library);
        return GetModuleHandleExW(0, libraryName, &library);
    }

    HMODULE library = LoadLibraryW(libraryName);
};

TEST_F(Unload, WaitsForTheEndOfTheSession) {
    const std::uint32_t occurrence = host::newOccurrence();
    EXPORT(zu_vantor_qd_Startup)();
    connect(occurrence);
    FreeLibrary(library);
    EXPECT_TRUE(host::waitFor(occurrence));
    EXPECT_EQ(GetModuleHandleW(libraryName), library);

    library = LoadLibraryW(libraryName);
    EXPORT(zu_vantor_qd_Cleanup)();
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(libraryName), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"BXREALT.dll"), nullptr);
}

TEST_F(Unload, AProcessMayEndWithConnectionsOpen) {
    const auto connectAndExit = [&] {
        for (int count = 0; count < 100; ++count) connect(0);
        std::exit(7);
    };
    EXPECT_EXIT(connectAndExit(), testing::ExitedWithCode(7), "");
    FreeLibrary(library);
}

TEST_F(Unload, WaitsForTheLastStreamingVariable) {
    host::Fifo fifo(1);
    std::uint64_t handle = 0;
    ASSERT_EQ(subscribe(L"variable", fifo, false, &handle), 0);
    ASSERT_TRUE(staysLoaded());
    EXPECT_EQ(EXPORT(netvar_unsubscribe)(handle), 0);
    EXPECT_NE(subscribe(LR"(\\no\item)", fifo, false, &handle), 0);
    EXPECT_FALSE(staysLoaded());
}

TEST_F(Unload, WaitsUntilEveryFlushIsCollected) {
    const std::uint32_t occurrence = host::newOccurrence();
    startFlush(occurrence);
    EXPECT_TRUE(host::waitFor(occurrence));
    ASSERT_TRUE(staysLoaded());
    host::stopProgram();
    EXPECT_FALSE(staysLoaded());
}

TEST_F(Unload, AProcessMayEndInTheMiddleOfStreamingAndFlushing) {
    const auto streamAndExit = [&] {
        host::Fifo in(100'000);
        host::Fifo out(100'000);
        std::uint64_t handle = 0;
        for (int number = 0; number < 100'000; ++number) out.push<double>(number);
        subscribe(L"variable", in, true, &handle);
        subscribe(L"variable", out, false, &handle);
        in.pop();
        startFlush(0);
        std::exit(7);
    };
    EXPECT_EXIT(streamAndExit(), testing::ExitedWithCode(7), "");
    FreeLibrary(library);
}

/// A thread of the host that outlives the library, and so never gives it a notice of its end.
class LastingThread {
public:
    ~LastingThread() { run(nullptr); }

    void run(void (*job)()) {
        job_ = job;
        ordered_.give();
        done_.await();
    }

private:
    void work() {
        for (bool more = true; more; done_.give()) {
            ordered_.await();
            if ((more = job_)) job_();
        }
    }

    void (*job_)() = nullptr;
    const Signal ordered_{Signal::Kind::OneAtATime};
    const Signal done_{Signal::Kind::OneAtATime};
    std::jthread thread_{[this] { work(); }};
};

class Reload : public Unload {
protected:
    void streamToAConnectionAndFlush() {
        std::uint32_t refnum = 0;
        std::uint32_t isError = 0;
        ASSERT_EQ(EXPORT(zu_vantor_qd_ConnectForBlockingRead)("variable", true, false, 0, 0, 0, 0, &refnum, &isError),
                  0);
        host::Fifo in(1);
        host::Fifo out(1);
        std::uint64_t reader = 0;
        std::uint64_t writer = 0;
        ASSERT_EQ(subscribe(L"variable", in, true, &reader), 0);
        ASSERT_EQ(subscribe(L"variable", out, false, &writer), 0);
        out.push(2.5);
        EXPECT_EQ(in.pop<double>(), 2.5);
        EXPECT_EQ(EXPORT(netvar_unsubscribe)(writer), 0);
        EXPECT_EQ(EXPORT(netvar_unsubscribe)(reader), 0);

        std::uint32_t timedOut = 0;
        EXPECT_EQ(EXPORT(zu_vantor_qd_FinishFlushAllConnections)(startFlush(0), &timedOut), 0);
    }

    static void configure() {
        EXPECT_EQ(EXPORT(zu_vantor_qd_NewProcessG)("", "P", 0, 0, "", "", "", 0, 0, "", "", "", 0), 0);
        const host::PairArray fields({{"Name", "v"}, {"Initial Value:Value", "0.30000000000000004"}});
        const host::StringArray pages({"Network", "Initial Value"});
        const host::Variant type(0.0);
        host::Error error;
        EXPORT(zu_vantor_qd_WriteVariableConfigG)(R"(\\localhost\P)", fields.handle, pages.handle, type.get(), &error);
        EXPECT_EQ(error.code, 0);
        EXPECT_EQ(
            EXPORT(zu_vantor_qd_ReadVariableConfig2)(R"(\\localhost\P\v)", fields.handle, pages.handle, type.get()), 0);
        EXPECT_EQ(EXPORT(zu_vantor_qd_DeleteNode)(R"(\\.\P)"), 0);

        host::StringArray categories;
        EXPECT_EQ(EXPORT(zu_vantor_qd_GetClassCategories)("Tag", &categories.handle), 0);
        EXPECT_NE(EXPORT(zu_vantor_qd_GetLocalIConfig)(), nullptr);
    }

    static void failInside() { EXPECT_EQ(EXPORT(zu_vantor_qd_DeleteNode)(R"(\\.\missing)"), std::int32_t(0x8ABC700A)); }

    void runRounds(int count) {
        for (int round = 0; round < count && !HasFailure(); ++round) {
            if (!library) library = LoadLibraryW(libraryName);
            EXPORT(zu_vantor_qd_Startup)();
            streamToAConnectionAndFlush();
            configure();
            failInside();
            otherThread.run(failInside);
            EXPORT(zu_vantor_qd_Cleanup)();
            FreeLibrary(std::exchange(library, nullptr));
            for (const wchar_t* name : {libraryName, L"BXREALT.dll", L"VARUVED.dll", L"rqs.dll", L"Tag.mnd"}) {
                EXPECT_EQ(GetModuleHandleW(name), nullptr) << testing::PrintToString(name) << " in round " << round;
            }
        }
    }

    const SystemLibraries system;
    const InstalledStandIns installed;
    LastingThread otherThread;
};

TEST_F(Reload, AHundredRoundsLeaveNothingBehind) {
    const int threads = threadCount();
    // The system's own libraries keep some of what they make on first use.
    runRounds(3);
    const int handles = handleCount();
    const int tlsSlots = freeTlsSlots();
    const std::int64_t bytes = heapBytes();

    runRounds(100);
    EXPECT_TRUE(eventually([&] { return threadCount() == threads; }));
    EXPECT_EQ(handleCount(), handles);
    EXPECT_EQ(freeTlsSlots(), tlsSlots);
    EXPECT_LT(heapBytes() - bytes, 100 * 8) << "that is a small block for each round";
    EXPECT_EQ(host::liveHandles() + host::liveVariants() + host::sessionReferences(), 0);
}

/// Counts the library's requests for a registry key or a thread, and refuses them, from before any of its code runs.
class LoadWatch {
public:
    LoadWatch() {
        system<long(ULONG, decltype(&onNotice), void*, void**)>("LdrRegisterDllNotification")(0, onNotice, this,
                                                                                              &cookie_);
    }
    ~LoadWatch() { system<long(void*)>("LdrUnregisterDllNotification")(cookie_); }

    static inline int keys = 0;
    static inline int threads = 0;

private:
    template <class Function>
    static Function* system(const char* name) {
        return std::bit_cast<Function*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name));
    }

    static LSTATUS refuseKey() { return ++keys, ERROR_ACCESS_DENIED; }
    static HANDLE refuseThread() { return ++threads, nullptr; }

    static void onNotice(ULONG, const void*, void* self) {
        auto& imports = static_cast<LoadWatch*>(self)->imports_;
        if (imports || !GetModuleHandleW(libraryName)) return;
        imports.emplace(libraryName, std::initializer_list<RedirectedImports::Redirection>{
                                         {"RegOpenKeyExA", refuseKey},
                                         {"RegOpenKeyExW", refuseKey},
                                         {"RegCreateKeyExW", refuseKey},
                                         {"RegConnectRegistryW", refuseKey},
                                         {"_beginthreadex", refuseThread},
                                         {"CreateThread", refuseThread},
                                     });
    }

    void* cookie_ = nullptr;
    std::optional<RedirectedImports> imports_;
};

TEST(Load, StartsNoThreadAndReadsNoRegistryKey) {
    if (ranInAFreshProcess()) return;
    const int threads = threadCount();
    const LoadWatch watch;
    const HMODULE library = LoadLibraryW(libraryName);
    EXPORT(zu_vantor_qd_Startup)();
    EXPECT_EQ(watch.keys, 0);
    EXPECT_EQ(watch.threads, 0);
    EXPECT_EQ(threadCount(), threads);

    // The watch does see both.
    std::uint32_t refnum = 0;
    EXPECT_NE(EXPORT(zu_vantor_qd_FlushAllConnections)(0, &refnum, &refnum), 0);
    EXPECT_EQ(watch.threads, 1);
    EXPECT_EQ(EXPORT(zu_vantor_qd_GetLocalIConfig)(), nullptr);
    EXPECT_GT(watch.keys, 0);
    EXPORT(zu_vantor_qd_Cleanup)();
    FreeLibrary(library);
}

TEST(Load, NeedsOnlyWindowsAndTheNetworkingStack) {
    const std::set<std::string> allowed{"ADVAPI32.dll", "KERNEL32.dll", "msvcrt.dll", "ole32.dll",  "OLEAUT32.dll",
                                        "SHELL32.dll",  "USER32.dll",   "WINMM.dll",  "WS2_32.dll", "BXBROW.dll",
                                        "BXREALT.dll",  "BXSOCK.dll",   "bxsec.dll",  "VARUVED.dll"};
    const HMODULE library = LoadLibraryW(libraryName);
    const std::vector<std::string> imported = importedModules(libraryName);
    FreeLibrary(library);
    EXPECT_FALSE(imported.empty());
    for (const std::string& name : imported) EXPECT_TRUE(allowed.contains(name)) << name;
}

} // namespace
} // namespace zu::test
