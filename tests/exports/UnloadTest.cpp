#include "standins/host/Host.h"
#include "zu_vantor_qd.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <windows.h>

// This program is not linked against the library or the stack, so it decides when they are loaded.

namespace zu::test {
namespace {

namespace host = standin::host;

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

} // namespace
} // namespace zu::test
