/*
 * Finds out whether kernel objects need a global name to be shared between sessions, and puts the
 * prefix before a name if so. The Windows version selects the test: before 5.0 a registry value
 * decides, for 5.0 itself the terminal suite bit, and every later version counts as a terminal
 * server. The answer is worked out once and then kept for the process.
 */
#include "zu/hox/osdep/TerminalServer.h"

#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/SpinLock.h"

#include <array>
#include <bit>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

constexpr DWORD windows2000Major = 5;

bool hasTerminalSuite() {
    const auto setCondition = std::bit_cast<decltype(&VerSetConditionMask)>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "VerSetConditionMask"));
    const auto verify = std::bit_cast<decltype(&VerifyVersionInfoA)>(
        GetProcAddress(GetModuleHandleW(L"KERNEL32.DLL"), "VerifyVersionInfoA"));
    OSVERSIONINFOEXA wanted{};
    wanted.dwOSVersionInfoSize = sizeof wanted;
    wanted.wSuiteMask = VER_SUITE_TERMINAL;
    // `VER_AND` asks that the wanted suite bit be among those installed, whatever other bits are
    // set. If either function is missing, the answer is no.
    return setCondition && verify && verify(&wanted, VER_SUITENAME, setCondition(0, VER_SUITENAME, VER_AND));
}

bool isTerminalServerProduct() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS) {
        return false;
    }
    const Owned<HKEY, RegCloseKey> owner(key);
    // The registry may hold a string without its terminating null. The host array has one byte
    // more than the query may fill, and that byte stays zero. A longer value makes the query fail,
    // which counts as no.
    constexpr DWORD longestValue = 256;
    std::array<char, longestValue + 1> suites{};
    DWORD size = longestValue;
    const LSTATUS status =
        RegQueryValueExA(key, "ProductSuite", nullptr, nullptr, reinterpret_cast<BYTE*>(suites.data()), &size);
    // The view ends at the first null, so of a list of strings the first alone is compared.
    return status == ERROR_SUCCESS && std::string_view(suites.data()) == "Terminal Server";
}

bool detectTerminalServer() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version) || version.dwPlatformId != VER_PLATFORM_WIN32_NT) return false;
    if (version.dwMajorVersion < windows2000Major) return isTerminalServerProduct();
    const bool isWindows2000 = version.dwMajorVersion == windows2000Major && version.dwMinorVersion == 0;
    return !isWindows2000 || hasTerminalSuite();
}

} // namespace

bool IsTerminalServer() noexcept {
    static constinit SpinLock::Word lockWord = 0;
    static constinit std::atomic<bool> computed = false;
    static constinit bool answer = false;
    // The first test spares later callers the lock; the second is for a thread that waited while
    // another computed. `computed` must be set after `answer`, because a thread that sees it true
    // reads `answer` without the lock.
    if (!computed) {
        const SpinLock lock(lockWord);
        if (!computed) answer = detectTerminalServer();
        computed = true;
    }
    return answer;
}

WString GlobalName(const WString& name) {
    return IsTerminalServer() ? L"Global\\" + name : name;
}

} // namespace zu::hox::osdep
