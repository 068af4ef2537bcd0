#include "tests/support/FreshProcess.h"

#include "tests/support/ProcessResources.h"
#include "tests/support/TemporaryFolder.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/Handle.h"

#include <cwchar>
#include <stdexcept>

#include <gtest/gtest.h>

#include <windows.h>

namespace zu::test {
namespace {

int testsStarted = 0;

class TestCount : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ++testsStarted; }
};

/// This process's environment without the variables by which GoogleTest runs a share of the tests: they would leave
/// the one test out of a share other than the first.
std::wstring environmentOfOneTest() {
    const hox::Owned<wchar_t*, FreeEnvironmentStringsW> block(GetEnvironmentStringsW());
    std::wstring environment;
    for (const wchar_t* entry = block.get(); *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const auto isVariable = [&](std::wstring_view name) { return _wcsnicmp(entry, name.data(), name.size()) == 0; };
        if (isVariable(L"GTEST_TOTAL_SHARDS=") || isVariable(L"GTEST_SHARD_INDEX=")) continue;
        environment.append(entry).push_back(L'\0');
    }
    environment.push_back(L'\0');
    return environment;
}

/// Starts the program on the command line with its standard output and error in `output`, and returns its exit code.
DWORD run(std::wstring commandLine, const std::filesystem::path& output) {
    PROCESS_INFORMATION process{};
    {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        const HANDLE created = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create the file for the output");
        const hox::osdep::Handle file(created);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = file.get();
        std::wstring environment = environmentOfOneTest();
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                            environment.data(), nullptr, &startup, &process)) {
            throw std::runtime_error("cannot start the program: error " + std::to_string(GetLastError()));
        }
    }
    const hox::osdep::Handle thread(process.hThread);
    const hox::osdep::Handle child(process.hProcess);
    WaitForSingleObject(child.get(), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    return exitCode;
}

} // namespace

bool ranInAFreshProcess() {
    if (testsStarted <= 1) return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "output.txt";
    const DWORD exitCode = run(L"\"" + thisProgram() + L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                                   std::wstring(name.begin(), name.end()),
                               output);
    const std::string text = readFile(output);
    if (exitCode != 0 || text.find("[  PASSED  ] 1 test.") == std::string::npos) {
        ADD_FAILURE() << name << " ran alone in a new process, which ended with " << exitCode << ":\n" << text;
    }
    return true;
}

void countTests() {
    testing::UnitTest::GetInstance()->listeners().Append(new TestCount);
}

} // namespace zu::test
