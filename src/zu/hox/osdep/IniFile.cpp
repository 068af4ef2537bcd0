#include "zu/hox/osdep/IniFile.h"

namespace zu::hox::osdep {
namespace {

constexpr std::string_view defaultSection = "Kestrova";
constexpr std::string_view defaultKey = "Default";

} // namespace

IniFile::IniFile(const char* path, String section) noexcept
    : section_(std::move(section)), loaded_(reader_.load(path) == IniReader::Result::Success) {}

std::optional<std::uint32_t> IniFile::getInteger(std::string_view section, std::string_view key) const noexcept {
    std::uint32_t value = 0;
    const auto result =
        reader_.getUnsigned(section.empty() ? defaultSection : section, key.empty() ? defaultKey : key, value);
    return result == IniReader::Result::Found ? std::optional(value) : std::nullopt;
}

} // namespace zu::hox::osdep
