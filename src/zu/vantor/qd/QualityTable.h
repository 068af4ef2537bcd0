#pragma once

#include "zu/hox/Vector.h"

#include <cstddef>
#include <cstdint>

// From the networking stack's quality word and status code to the host's one code and error flag.

namespace zu::vantor::qd {

/// The codes of variables that are used outside the table, too.
namespace statusCode {

inline constexpr auto unconvertibleValue = static_cast<std::int32_t>(0x8BBB0006);
inline constexpr auto badQuality = static_cast<std::int32_t>(0x8BBB0036);
inline constexpr auto readBufferOverflow = static_cast<std::int32_t>(0x8BBB003B);

} // namespace statusCode

/// One status of a connection. Vectors of these cross into other modules.
struct ErrorStatus {
    std::int32_t code;
    std::uint8_t isError;

    friend bool operator==(ErrorStatus, ErrorStatus) = default;
};

static_assert(sizeof(ErrorStatus) == 8 && offsetof(ErrorStatus, isError) == 4);

/// Whether the code is not negative and the quality has no error bit. It may have warning bits.
bool isGoodQuality(std::uint64_t quality, std::int32_t code) noexcept;

/// The one code that says most: a negative code, else the gravest error bit, else a positive code, else the gravest
/// warning bit. Most warnings' codes are negative, too: only `isGoodQuality` tells them from errors.
std::int32_t codeFromQuality(std::uint64_t quality, std::int32_t code) noexcept;

/// The code for a read that found no new value: a warning that says so, unless there is something graver to say.
std::int32_t readWarningCode(std::uint64_t quality, std::int32_t code) noexcept;

/// The code for a write to which the stack answered `result`: its warning, unless there is something graver to say.
std::int32_t writeWarningCode(std::int32_t result, std::uint64_t quality, std::int32_t code) noexcept;

/// Appends the code, unless it is 0, and the status of each quality bit, gravest first. `statuses` may be null.
void qualityCodes(std::uint64_t quality, std::int32_t code, hox::Vector<ErrorStatus>* statuses);

/// Drops the bits that are about the variable's present value, and so say nothing about writing a new one.
std::uint64_t qualityForWriter(std::uint64_t quality) noexcept;

} // namespace zu::vantor::qd
