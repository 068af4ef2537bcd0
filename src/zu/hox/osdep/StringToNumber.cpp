/*
 * Turns narrow and wide text into integers, floating-point numbers and booleans. Both integer
 * overloads share one template, which gathers an unsigned magnitude and a separate minus flag, so
 * that the typed caller can apply the range and sign of its own type afterwards. The
 * floating-point reader cuts out the characters that a number may have, puts a full stop for the
 * locale's decimal point and hands the copy to `std::from_chars`.
 */
#include "zu/hox/osdep/StringToNumber.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/osdep/IntegerToString.h"
#include "zu/hox/osdep/Locale.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace zu::hox::osdep {
namespace {

template <class C>
void skipBlanks(std::basic_string_view<C>& text, const std::locale& locale) {
    while (!text.empty() && std::isspace(text.front(), locale)) text.remove_prefix(1);
}

/// Steps over a sign and tells whether it was a minus.
template <class C>
bool takeSign(std::basic_string_view<C>& text) noexcept {
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+')) text.remove_prefix(1);
    return minus;
}

template <class C>
ParsedInteger parse(std::basic_string_view<C> text, std::uint32_t base, Parsing parsing, std::uint64_t largest) {
    requireValidBase(base);
    const bool strict = parsing == Parsing::Strict;
    if (!strict) skipBlanks(text, defaultLocale());

    // `takeSign` stands first so that the sign is consumed in every base: "-ff" in base 16 gives
    // 255 and is not negative.
    ParsedInteger result{.negative = takeSign(text) && base == 10};
    // A bare "0x" keeps its prefix, so its 0 is read as a digit and the x then ends a lenient text
    // or fails a strict one.
    if (base == 16 && text.size() > 2 && text[0] == '0' && asciiLower(text[1]) == 'x') text.remove_prefix(2);
    if (strict && text.empty()) raise(exception::UnableToConvert());

    for (const C character : text) {
        const auto digit = digitValue(character, base);
        if (!digit && !strict) break;
        // Tested before multiplying, so the magnitude cannot wrap. With a largest value of 255 in
        // base 10, 25 may take a 5, as (255 - 5) / 10 is 25, but not a 6, which gives 24.
        // `largest` must not be below the highest digit, or the subtraction wraps.
        if (!digit || result.magnitude > (largest - *digit) / base) raise(exception::UnableToConvert());
        result.magnitude = result.magnitude * base + *digit;
    }
    return result;
}

// An unknown name makes `std::locale` throw `std::runtime_error`; callers get the same exception
// as for bad text.
std::locale localeNamed(const char* name) {
    try {
        return name ? std::locale(name) : std::locale();
    } catch (const std::runtime_error&) {
        raise(exception::UnableToConvert());
    }
}

} // namespace

ParsedInteger parseInteger(std::string_view text, std::uint32_t base, Parsing parsing, std::uint64_t largest) {
    return parse(text, base, parsing, largest);
}

ParsedInteger parseInteger(std::wstring_view text, std::uint32_t base, Parsing parsing, std::uint64_t largest) {
    return parse(text, base, parsing, largest);
}

// This reads what a stream would, but without one: the stream's extractor switches the C locale of the whole process
// while it works, under the feet of the host's other threads.
double StringToFloat(const String& text, const char* localeName) {
    const std::locale locale = localeNamed(localeName);
    std::string_view rest = text.c_str();
    skipBlanks(rest, locale);
    const bool negative = takeSign(rest);

    const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
    // The characters of "inf" and "nan" are not in the set, so such texts leave nothing to convert
    // and fail.
    std::string number(rest.substr(0, rest.find_first_not_of(std::string("0123456789eE+-") + point)));
    std::ranges::replace(number, point, '.');

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // `std::from_chars` reads "1e" or "1e+" as 1 and stops at the e, which is refused here. After
    // "1e5e" it stops at the second e, which is only ignored text. `end` may be the end of the
    // string, where the terminating null can be read.
    const bool lacksExponentDigits = asciiLower(*end) == 'e' && number.data() + number.find_first_of("eE") == end;
    // One sign is already gone, but `std::from_chars` would accept a minus of its own, as in
    // "--5".
    if (error != std::errc() || number.starts_with('-') || lacksExponentDigits) raise(exception::UnableToConvert());
    return negative ? -value : value;
}

bool StringToBoolean(const String& text) {
    return text == "true" || text == "on";
}

} // namespace zu::hox::osdep
