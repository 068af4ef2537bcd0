#pragma once

#include "zu/hox/StringBase.h"

#include <string_view>

// Percent escapes, and the written form of a host.

namespace zu::variable {

/// What a scheme, a host name or a path segment may hold only as an escape.
inline constexpr std::wstring_view reservedCharacters = L"%:/?#[]@!$&*+;=";
/// Those, and the rest of what a scheme may not hold as it is.
inline constexpr std::wstring_view reservedInScheme = L"%:/?#[]@!$&*+;=_~'(),";

/// Writes each character of `set` as the escapes of its UTF-8, "%XX" for ASCII. The second form then narrows the text
/// as `narrowForm` does.
hox::WString percentEscapeWide(std::wstring_view text, std::wstring_view set = reservedCharacters);
hox::String percentEscape(std::wstring_view text, std::wstring_view set = reservedCharacters);

/// Whether the ANSI code page gives `text` back as it is. A character that it lacks comes back as another, often "?".
bool survivesNarrowing(std::wstring_view text);
/// Escaped text in the ANSI code page. A character that the code page lacks is written as escapes, one UTF-8 sequence
/// for each of its UTF-16 units, which `percentUnescape` reads back as that character. So a character beyond the Basic
/// Multilingual Plane is written as two sequences of three bytes, one for each half of its surrogate pair, and not as
/// the four bytes of its own UTF-8. Any other text comes out as a plain narrowing gives it.
hox::String narrowForm(std::wstring_view escaped);

/// Reads escapes as UTF-8, one UTF-16 unit to a sequence. A malformed one gives '_'.
hox::WString percentUnescape(std::wstring_view text);
hox::WString percentUnescapeToLower(std::wstring_view text);

/// A path segment as a URL spells it: escaped, and with its dots escaped when it would otherwise read as a step.
hox::WString segmentForm(std::wstring_view name);

/// Whether a host, unescaped and without brackets, is an IPv6 address: those alone go between brackets.
bool isIPv6Host(std::wstring_view host);
/// A host as a URL spells it: escaped, and between brackets when it is an IPv6 address.
hox::WString hostForm(std::wstring_view host);
/// The reverse, in lower case.
hox::WString hostFromForm(std::wstring_view written);

} // namespace zu::variable
