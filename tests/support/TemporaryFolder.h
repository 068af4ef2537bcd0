#pragma once

#include "zu/hox/Noncopyable.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zu::test {

/// A name that no other living test has.
std::wstring uniqueName();

/// An empty folder of the test's own, removed with all that is in it.
class TemporaryFolder : hox::Noncopyable {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Creates or replaces a file in the folder and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);

} // namespace zu::test
