#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

// Character classes that no locale changes.

namespace zu::hox {

template <class C>
constexpr bool isAsciiDigit(C c) noexcept {
    return c >= '0' && c <= '9';
}

template <class C>
constexpr bool isPrintableAscii(std::basic_string_view<C> text) noexcept {
    return std::ranges::all_of(text, [](C c) { return c >= ' ' && c <= '~'; });
}

template <class C>
constexpr C asciiLower(C c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<C>(c - 'A' + 'a') : c;
}

template <class C>
constexpr C asciiUpper(C c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<C>(c - 'a' + 'A') : c;
}

/// The value of `c` as a digit of `base`, where the letters of either case count from ten; nothing if it is none.
template <class C>
constexpr std::optional<std::uint32_t> digitValue(C c, std::uint32_t base) noexcept {
    const C lower = asciiLower(c);
    if (!isAsciiDigit(c) && (lower < 'a' || lower > 'z')) return std::nullopt;
    const auto value = static_cast<std::uint32_t>(isAsciiDigit(c) ? c - '0' : lower - 'a' + 10);
    return value < base ? std::optional(value) : std::nullopt;
}

} // namespace zu::hox
