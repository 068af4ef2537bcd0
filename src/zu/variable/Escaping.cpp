#include "zu/variable/Escaping.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/Utf8.h"
#include "zu/hox/osdep/IPAddress.h"
#include "zu/hox/osdep/LocalHost.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace zu::variable {
namespace {

using hox::WString;

constexpr wchar_t escapeMark = L'%';
constexpr wchar_t replacement = L'_';
constexpr std::size_t escapeLength = 3;
constexpr std::uint32_t hexadecimal = 16;

constexpr int longestSequence = 6;
constexpr int continuationBits = 6;
constexpr int continuationOnes = 1;
/// What one UTF-16 unit takes in UTF-8.
constexpr std::size_t longestUnitSequence = 3;

constexpr wchar_t asciiEnd = 0x80;
constexpr wchar_t highSurrogates = 0xD800;
constexpr wchar_t lowSurrogates = 0xDC00;
constexpr wchar_t surrogatesEnd = 0xE000;

struct Decoded {
    wchar_t character;
    std::size_t escapes = 1;
};

void encodeEscape(wchar_t character, WString& text) {
    constexpr std::wstring_view digits = L"0123456789ABCDEF";
    std::array<std::uint8_t, longestUnitSequence> sequence{};
    const std::uint32_t length = hox::wideToUtf8Char(sequence, character);
    for (const std::uint8_t byte : std::span(sequence).first(length)) {
        const wchar_t escape[] = {escapeMark, digits[byte / hexadecimal], digits[byte % hexadecimal]};
        text.append(escape, escapeLength);
    }
}

/// One or, for a surrogate pair, two units: a code page takes a pair as one character.
std::size_t leadingCharacterLength(std::wstring_view text) noexcept {
    const auto isIn = [](wchar_t unit, wchar_t first, wchar_t end) { return unit >= first && unit < end; };
    const bool isPair =
        text.size() > 1 && isIn(text[0], highSurrogates, lowSurrogates) && isIn(text[1], lowSurrogates, surrogatesEnd);
    return isPair ? 2 : 1;
}

/// The byte of the `index`th escape of a run that begins `text`.
std::optional<std::uint8_t> decodeEscapedByte(std::wstring_view text, std::size_t index) noexcept {
    const std::size_t start = index * escapeLength;
    if (text.size() < start + escapeLength || text[start] != escapeMark) return std::nullopt;
    const auto high = hox::digitValue(text[start + 1], hexadecimal);
    const auto low = hox::digitValue(text[start + 2], hexadecimal);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * hexadecimal + *low);
}

/// What follows the leading ones of a UTF-8 byte.
unsigned payloadOf(std::uint8_t byte) noexcept {
    return byte & (0xFFu >> std::countl_one(byte));
}

Decoded decodeEscape(std::wstring_view text) noexcept {
    const auto lead = decodeEscapedByte(text, 0);
    if (!lead) return {replacement};
    const int length = std::countl_one(*lead);
    if (length == 0) return {*lead};
    if (length == continuationOnes || length > longestSequence) return {replacement};

    unsigned value = payloadOf(*lead);
    for (int index = 1; index < length; ++index) {
        const auto byte = decodeEscapedByte(text, index);
        if (!byte || std::countl_one(*byte) != continuationOnes) return {replacement};
        value = value << continuationBits | payloadOf(*byte);
    }
    return {static_cast<wchar_t>(value), static_cast<std::size_t>(length)};
}

} // namespace

WString percentEscapeWide(std::wstring_view text, std::wstring_view set) {
    WString escaped;
    for (const wchar_t character : text) {
        if (set.find(character) == set.npos) {
            escaped.append(1, character);
        } else {
            encodeEscape(character, escaped);
        }
    }
    return escaped;
}

hox::String percentEscape(std::wstring_view text, std::wstring_view set) {
    return narrowForm(percentEscapeWide(text, set).view());
}

bool survivesNarrowing(std::wstring_view text) {
    // Every ANSI code page holds ASCII as it is.
    if (std::ranges::all_of(text, [](wchar_t unit) { return unit < asciiEnd; })) return true;
    return WString(hox::String(text).view()).view() == text;
}

hox::String narrowForm(std::wstring_view escaped) {
    // What prints correctly prints exactly as a plain narrowing gives it, since stored texts may hold it so.
    if (survivesNarrowing(escaped)) return hox::String(escaped);
    WString written;
    while (!escaped.empty()) {
        const std::wstring_view character = escaped.substr(0, leadingCharacterLength(escaped));
        if (survivesNarrowing(character)) {
            written.append(character);
        } else {
            for (const wchar_t unit : character) encodeEscape(unit, written);
        }
        escaped.remove_prefix(character.size());
    }
    return hox::String(written);
}

WString percentUnescape(std::wstring_view text) {
    WString plain;
    for (std::size_t mark; (mark = text.find(escapeMark)) != text.npos;) {
        const auto [character, escapes] = decodeEscape(text.substr(mark));
        plain.append(text.substr(0, mark)).append(1, character);
        text.remove_prefix(std::min(mark + escapes * escapeLength, text.size()));
    }
    plain.append(text);
    return plain;
}

WString percentUnescapeToLower(std::wstring_view text) {
    WString plain = percentUnescape(text);
    hox::osdep::ToLower(plain);
    return plain;
}

WString segmentForm(std::wstring_view name) {
    // A URL refuses the steps "." and "..", but not the names.
    return percentEscapeWide(name, name == L"." || name == L".." ? L"." : reservedCharacters);
}

bool isIPv6Host(std::wstring_view host) {
    const auto address = hox::osdep::IPAddress::tryParse(WString(host));
    return address && address->family() == hox::osdep::IPAddress::Family::IPv6;
}

WString hostForm(std::wstring_view host) {
    // Any other host with a colon would be refused between brackets, and is escaped instead.
    if (host.find(L':') == host.npos || !isIPv6Host(host)) return percentEscapeWide(host);
    return L"[" + percentEscapeWide(host, L"%") + L"]";
}

WString hostFromForm(std::wstring_view written) {
    const bool isBracketed = written.size() > 2 && written.starts_with(L'[');
    return percentUnescapeToLower(isBracketed ? written.substr(1, written.size() - 2) : written);
}

} // namespace zu::variable
