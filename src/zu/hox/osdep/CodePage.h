#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Conversions between a code page and UTF-16. Each returns the number of characters that it wrote to `out`, or,
// without `out`, that it would write. They raise `InvalidLocale`, `OutOfRange` and `WinError`.

namespace zu::hox::osdep {

/// The locale name of the process's ANSI code page. The other two are "US-ASCII" and "cp932".
inline constexpr std::string_view ansiLocale = "";

std::uint32_t _GetCodePageID(std::string_view localeName);

std::uint32_t AnsiToWide(std::string_view text, std::string_view localeName);
std::uint32_t AnsiToWide(std::string_view text, std::string_view localeName, std::span<wchar_t> out);

std::uint32_t WideToAnsi(std::wstring_view text, std::string_view localeName);
std::uint32_t WideToAnsi(std::wstring_view text, std::string_view localeName, std::span<char> out);

} // namespace zu::hox::osdep
