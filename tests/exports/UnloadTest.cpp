#include "standins/host/Fifo.h"
#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <windows.h>

// This program is not linked against the library or the stack, so it decides when they are loaded.

namespace zu::test {
namespace {

namespace host = standins::host;

constexpr const wchar_t* libraryName = L"zu_vantor_qd.dll";

class Unload : public testing::Test {
protected:
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
    }

    void call(const char* name) const { find<void()>(name)(); }

    /// The connection's first events may still be on their way.
    void connect(std::uint32_t occurrence) const {
        std::uint32_t refnum = 0;
        std::uint32_t isError = 0;
        const auto connect2 = find<decltype(zu_vantor_qd_Connect2)>("zu_vantor_qd_Connect2");
        ASSERT_EQ(connect2("variable", false, false, 0, 0, 0, occurrence, &refnum, &isError), 0);
    }

    std::int32_t subscribe(const wchar_t* url, host::Fifo& fifo, bool isRead, std::uint64_t* handle) const {
        return find<decltype(netvar_subscribe3)>("netvar_subscribe3")(
            url, fifo.reference(), host::Variant(0.0).release(), 0, 0, 0, isRead, false, false, 0, 0, nullptr, 0,
            host::Fifo::read, host::Fifo::write, nullptr, handle);
    }

    std::uint32_t startFlush(std::uint32_t occurrence) const {
        std::uint32_t refnum = 0;
        find<decltype(zu_vantor_qd_FlushAllConnections)>("zu_vantor_qd_FlushAllConnections")(0, &occurrence, &refnum);
        return refnum;
    }

    /// Ends the session and lets go of the library. If that is still loaded then, it takes hold of it again.
    bool staysLoaded() {
        call("zu_vantor_qd_Startup");
        call("zu_vantor_qd_Cleanup");
        FreeLibrary(library);
        return GetModuleHandleExW(0, libraryName, &library);
    }

    HMODULE library = LoadLibraryW(libraryName);
};

TEST_F(Unload, WaitsForTheEndOfTheSession) {
    const std::uint32_t occurrence = host::newOccurrence();
    call("zu_vantor_qd_Startup");
    connect(occurrence);
    FreeLibrary(library);
    EXPECT_TRUE(host::waitFor(occurrence));
    EXPECT_EQ(GetModuleHandleW(libraryName), library);

    library = LoadLibraryW(libraryName);
    call("zu_vantor_qd_Cleanup");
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
    EXPECT_EQ(find<decltype(netvar_unsubscribe)>("netvar_unsubscribe")(handle), 0);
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

} // namespace
} // namespace zu::test
