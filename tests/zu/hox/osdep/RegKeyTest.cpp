#include "zu/hox/osdep/RegKey.h"

#include "tests/support/Expect.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/osdep/InstallDirectories.h"
#include "zu/hox/osdep/OSException.h"

#include <windows.h>

namespace zu::hox::osdep {
namespace {

using namespace test;

std::uint32_t systemErrorOf(auto action) {
    try {
        action();
    } catch (const WinError& error) {
        return error.osError();
    }
    return 0;
}

TEST(RegKey, ReadsValuesOfTheRightTypeOnly) {
    const wchar_t* path = L"Software\\Kestrova\\Key";
    PrivateRegistry registry;
    registry.set(path, L"text", std::wstring(L"before\0after", 12));
    registry.set(path, L"four bytes", L"x");
    registry.set(path, L"number", 7);
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, path, L"unterminated", REG_EXPAND_SZ, L"%TEMP%xx", 13);

    const RegKey key(RegRoot::LocalMachine, L"Key");
    EXPECT_EQ(key.getString(L"text").view(), L"before");
    EXPECT_EQ(key.getString(L"unterminated").view(), L"%TEMP%");
    EXPECT_THROW(key.getString(L"number"), exception::InvalidOperation);
    EXPECT_THROW(key.getDWORD(L"text"), exception::InvalidOperation);
    EXPECT_THROW(key.getDWORD(L"four bytes"), exception::InvalidOperation);
    EXPECT_EQ(systemErrorOf([&] { key.getString(L"missing"); }), 2u);

    std::uint32_t value = 0;
    for (const wchar_t* name : {L"number", L"four bytes", L"missing"}) key.tryGetDWORD(name, value);
    EXPECT_EQ(value, 7u);
}

TEST(RegKey, CreatesAKeyOnlyWhenAsked) {
    const PrivateRegistry registry;
    EXPECT_EQ(systemErrorOf([] { RegKey(RegRoot::LocalMachine, L"Base\\New", {.baseKey = L""}); }), 2u);
    RegKey(RegRoot::LocalMachine, L"New", {.create = true, .baseKey = L"Base\\"});
    EXPECT_NO_THROW(RegKey(RegRoot::LocalMachine, L"Base\\New", {.baseKey = L"", .machine = L""}));
    EXPECT_THROW(RegKey(RegRoot{5}, L"Base\\New", {.baseKey = L""}), WinError);
}

TEST(RegKey, KeepsThe32BitViewApart) {
    // The private registry has one view only.
    const std::wstring name = uniqueName();
    const std::wstring path = L"Software\\Wow6432Node\\" + name;
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, path.c_str(), L"value", REG_SZ, L"32", 6);
    EXPECT_EQ(RegKey::findString(RegRoot::LocalMachine32, name.c_str(), L"value", {.baseKey = L"Software\\"}), L"32");
    EXPECT_FALSE(RegKey::findString(RegRoot::LocalMachine, name.c_str(), L"value", {.baseKey = L"Software\\"}));
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, path.c_str());
}

TEST(RegKey, ConnectsToANamedMachine) {
    wchar_t thisMachine[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD length = std::size(thisMachine);
    GetComputerNameW(thisMachine, &length);
    const RegKey key(RegRoot::LocalMachine, LR"(Microsoft\Windows NT\CurrentVersion)",
                     {.baseKey = L"Software\\", .machine = thisMachine});
    EXPECT_FALSE(key.getString(L"ProductName").empty());
    EXPECT_NE(systemErrorOf([] { RegKey(RegRoot::LocalMachine, L"Key", {.machine = L"192.0.2.1"}); }), 0u);
}

TEST(InstallDirectories, PreferWhatTheInstallerRecorded) {
    EXPECT_EQ(GetZUSharedDir(), LR"(C:\Program Files\Kestrova\Shared)");
    EXPECT_EQ(GetCommonAppDataDirectory(), LR"(C:\ProgramData\Kestrova)");

    const wchar_t* installer = LR"(Software\Kestrova\Common\Installer)";
    PrivateRegistry registry;
    registry.set(installer, L"ZUDIR64", LR"(D:\zu)");
    registry.set(installer, L"ZUDIR", LR"(D:\zu32)");
    EXPECT_EQ(GetZUSharedDir(), LR"(D:\zu\Shared)");
    EXPECT_EQ(GetZUSharedDir32(), LR"(D:\zu32\Shared)");
    registry.set(installer, L"ZUSHAREDDIR64", LR"(E:\64)");
    registry.set(installer, L"ZUSHAREDDIR", LR"(E:\32)");
    registry.set(installer, L"ZUPUBAPPDATADIR", LR"(E:\data)");
    EXPECT_EQ(GetZUSharedDir(), LR"(E:\64)");
    EXPECT_EQ(GetZUSharedDir32(), LR"(E:\32)");
    EXPECT_EQ(GetCommonAppDataDirectory(), LR"(E:\data)");
}

} // namespace
} // namespace zu::hox::osdep
