/*
 * Turns doubles into text that does not depend on the host's locale. The exact form starts from
 * the six-digit display text and is written again only if that does not parse back to the same
 * value. Both forms go through one restyling step, so they look alike.
 */
#include "orlix/bxstatic/FormatDisplayValue.h"

#include "zu/hox/Ascii.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orlix {
namespace {

constexpr int significantDigits = 6;
constexpr std::size_t mostAsterisks = 15;
constexpr std::size_t roomForAnyNumber = 32;

std::int32_t overflowText(std::span<char> buffer) noexcept {
    // One place is kept for the NUL, so a buffer of one character gives an empty text and 0.
    const std::size_t count = std::min(buffer.size() - 1, mostAsterisks);
    *std::fill_n(buffer.begin(), count, '*') = '\0';
    return -static_cast<std::int32_t>(count);
}

/// Puts the text in upper case, drops the leading zeros of its exponent, and returns its new end.
char* toDisplayStyle(char* first, char* last) noexcept {
    std::transform(first, last, first, zu::hox::asciiUpper<char>);
    char* const mark = std::find(first, last, 'E');
    if (mark == last) return last;
    char* const digits = std::find_if(mark, last, zu::hox::isAsciiDigit<char>);
    // The search stops short of the last digit, so an exponent of zeros keeps one. "1E+06" becomes
    // "1E+6".
    char* const significant = std::find_if(digits, last - 1, [](char digit) { return digit != '0'; });
    return std::shift_left(digits, last, significant - digits);
}

} // namespace

std::int32_t FormatDisplayValue(double value, std::span<char> buffer) noexcept {
    if (buffer.empty()) return 0;
    char* const first = buffer.data();
    // Unlike printf, this ignores whatever locale the host has set.
    const auto [last, error] =
        std::to_chars(first, &buffer.back(), value, std::chars_format::general, significantDigits);
    if (error != std::errc()) return overflowText(buffer);

    char* const end = toDisplayStyle(first, last);
    *end = '\0';
    return static_cast<std::int32_t>(end - first);
}

zu::hox::String formatExactValue(double value) {
    std::array<char, roomForAnyNumber> text;
    char* const first = text.data();
    char* last = first + FormatDisplayValue(value, text);

    double shown = 0;
    std::from_chars(first, last, shown);
    // 0.5 keeps its display text, while 1234567 shows as "1.23457E+6", parses back as 1234570 and
    // is written again as "1234567". A NaN equals nothing, so it also comes through here.
    if (shown != value) last = toDisplayStyle(first, std::to_chars(first, first + text.size(), value).ptr);
    return {first, last};
}

} // namespace orlix
