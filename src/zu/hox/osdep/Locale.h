#pragma once

#include <locale>
#include <string_view>

namespace zu::hox::osdep {

/// The locale of the user's environment as it was at the first call, or "C" where there is none to be had.
std::locale defaultLocale();

/// -1, 0 or 1 by the user's default locale, ignoring case; 0 when the system cannot compare them.
int localeCompare(std::string_view a, std::string_view b);
int localeCompare(std::wstring_view a, std::wstring_view b);

} // namespace zu::hox::osdep
