#include "tests/support/PrivateRegistry.h"

#include "tests/support/TemporaryFolder.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/OSException.h"

#include <windows.h>

namespace zu::test {
namespace {

void check(LSTATUS status) {
    if (status != ERROR_SUCCESS) raise(hox::osdep::WinError(status));
}

} // namespace

PrivateRegistry::PrivateRegistry() : path_(L"Software\\" + uniqueName()) {
    HKEY key = nullptr;
    check(RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    const hox::Owned<HKEY, RegCloseKey> owner(key);
    check(RegOverridePredefKey(HKEY_LOCAL_MACHINE, key));
}

PrivateRegistry::~PrivateRegistry() {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

void PrivateRegistry::set(const std::wstring& key, const std::wstring& name, const std::wstring& text) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    check(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), REG_SZ, text.c_str(), size));
}

void PrivateRegistry::set(const std::wstring& key, const std::wstring& name, std::uint32_t number) {
    check(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), REG_DWORD, &number, sizeof number));
}

void PrivateRegistry::remove(const std::wstring& key, const std::wstring& name) {
    check(RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str()));
}

} // namespace zu::test
