#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zu::hox::osdep {

/// The sections, keys and values of one INI file, read as single bytes.
///
/// Names compare ignoring case and surrounding blanks. Sections of one name are merged, and a key keeps its last value.
/// A run of keys "Name Line1", "Name Line2", ... is the one key "Name", with their values joined.
class IniReader {
public:
    enum class Result : std::int32_t {
        /// From `getUnsigned`: there is no value.
        Success = 0,
        Found = 1,
        UnsupportedEncoding = -3,
        OutOfMemory = -12,
        NoSuchFile = -22,
        CannotOpen = -5001,
        ReadError = -5002,
        NotANumber = -5022,
    };

    /// Replaces the content, unless it fails.
    Result load(const char* path) noexcept;

    /// Sets `value` only when the result is `Found`.
    Result getUnsigned(std::string_view section, std::string_view key, std::uint32_t& value) const noexcept;

private:
    class Parser;

    struct NameOrder {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };

    template <class T>
    using ByName = std::map<std::string, T, NameOrder>;
    using Section = ByName<std::string>;

    ByName<Section> sections_;
};

} // namespace zu::hox::osdep
