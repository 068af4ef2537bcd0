#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <windows.h>

namespace zu::test {

std::wstring uniqueName() {
    static std::atomic<int> made;
    return L"zu-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) + L"-" +
           std::to_wstring(++made);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / uniqueName()) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code stillInUse;
    std::filesystem::remove_all(path_, stillInUse);
}

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& name, std::string_view content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace zu::test
