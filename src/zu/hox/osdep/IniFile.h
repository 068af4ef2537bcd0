#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/IniReader.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zu::hox::osdep {

/// The settings in one INI file, as they were at construction. A file that cannot be read has none.
class IniFile {
public:
    /// A relative path starts at the current directory.
    IniFile(const char* path, String section) noexcept;

    const String& section() const noexcept { return section_; }
    bool loaded() const noexcept { return loaded_; }

    /// Nothing unless the value is an unsigned decimal number. An empty section is "Kestrova", an empty key "Default".
    std::optional<std::uint32_t> getInteger(std::string_view section, std::string_view key) const noexcept;
    /// From the file's own section.
    std::optional<std::uint32_t> getInteger(std::string_view key) const noexcept {
        return getInteger(section_.view(), key);
    }

private:
    String section_;
    IniReader reader_;
    bool loaded_;
};

} // namespace zu::hox::osdep
