/*
 * Checks that the loaded library exports both hook names and that they lead to the same address.
 */
#include "tests/exports/ExportTest.h"

#include <windows.h>

namespace zu::test {
namespace {

using HostBinding = ExportTest;

TEST_F(HostBinding, TheTwoHooksAreOneFunction) {
    const HMODULE library = GetModuleHandleW(L"zu_vantor_qd.dll");
    const FARPROC hook = GetProcAddress(library, "SetQDRTModuleHook");
    // Without this check, two missing names would compare equal as null.
    EXPECT_NE(hook, nullptr);
    EXPECT_EQ(GetProcAddress(library, "SetQDRTTLSIndexHook"), hook);
}

} // namespace
} // namespace zu::test
