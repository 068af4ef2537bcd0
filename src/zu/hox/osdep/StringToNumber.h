#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/exception/Exception.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

// Text to number. A failure raises `UnableToConvert`, unless the result is optional.

namespace zu::hox::osdep {

enum class Parsing {
    /// Blanks may come first and anything may follow; no digits at all give 0.
    Lenient,
    /// A sign, digits and nothing else.
    Strict,
};

struct ParsedInteger {
    std::uint64_t magnitude = 0;
    /// A minus sign counts in base 10 only.
    bool negative = false;
};

/// Reads a sign and digits of a base from 2 to 36, with an optional "0x" in base 16. Fails above `largest`.
ParsedInteger parseInteger(std::string_view text, std::uint32_t base, Parsing parsing, std::uint64_t largest);
ParsedInteger parseInteger(std::wstring_view text, std::uint32_t base, Parsing parsing, std::uint64_t largest);

/// An unsigned `T` takes any magnitude that it can hold, and a minus sign wraps it. A signed `T` takes its own range.
template <std::integral T, class C>
T StringToInteger(const StringBase<C>& text, std::uint32_t base = 10, Parsing parsing = Parsing::Lenient) {
    const auto [magnitude, negative] =
        parseInteger(text.view(), base, parsing, std::numeric_limits<std::make_unsigned_t<T>>::max());
    if constexpr (std::signed_integral<T>) {
        const std::uint64_t largest = std::uint64_t{std::numeric_limits<T>::max()} + (negative ? 1 : 0);
        if (magnitude > largest) raise(exception::UnableToConvert());
    }
    return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

/// Reads a text of digits alone: nothing for a sign, a prefix, a blank or a value that `T` cannot hold.
template <std::unsigned_integral T>
std::optional<T> digitsToUnsigned(std::string_view text, int base = 10) noexcept {
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

/// Reads the finite decimal number that follows any blanks, and ignores the rest. A null name is the global locale.
double StringToFloat(const String& text, const char* localeName = "C");

/// True for "true" and "on" in any case, false for everything else.
bool StringToBoolean(const String& text);

} // namespace zu::hox::osdep
