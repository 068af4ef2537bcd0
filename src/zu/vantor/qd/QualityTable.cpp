#include "zu/vantor/qd/QualityTable.h"

#include "orlix/Quality.h"
#include "orlix/RealTime.h"

#include <algorithm>
#include <array>

namespace zu::vantor::qd {
namespace {

using namespace orlix::quality;

// The host's warnings for a stale read, and for a write that overflowed the stack's buffer.
constexpr std::int32_t noNewValue = 0x0ABC7002;
constexpr std::int32_t valueLimitReached = 0x0ABC7003;
constexpr std::int32_t byteLimitReached = 0x0ABC7004;

struct QualityCode {
    std::uint64_t mask;
    std::int32_t code;
    bool reportAsWarning;
};

constexpr QualityCode error(std::uint64_t mask, std::uint32_t code) {
    return {mask, static_cast<std::int32_t>(code), false};
}

constexpr QualityCode warning(std::uint64_t mask, std::uint32_t code) {
    return {mask, static_cast<std::int32_t>(code), true};
}

/// Gravest first. A bit that has no row (0x200 to 0x800, 0x20000000, 0x80000000, and all above bit 36) says nothing.
constexpr std::array rows = {
    error(disconnected, 0x8BBB0011),
    error(0x400000, 0x8BBB0012),
    error(unavailable, 0x8BBB0005),
    error(0x40000000, 0x8BBB0015),
    error(valueFailure, 0x8BBB0014),
    error(0x8, 0x8BBB0003),
    error(0x10, 0x8BBB0004),
    error(0x4, 0x8BBB0002),
    error(0x10000, 0x8BBB000C),
    error(0x2, 0x8BBB0001),
    error(0x2000000, 0x8BBB0016),
    error(0x80, 0x8BBB0007),
    error(0x4000, 0x8BBB000A),
    error(0x8000, 0x8BBB000B),
    error(0x40000, 0x8BBB000E),
    error(0x80000, 0x8BBB000F),
    error(0x100000, 0x8BBB0010),
    error(0x800000, 0x8BBB0013),
    error(0x4000000, statusCode::badQuality),
    error(0x8000000, statusCode::badQuality),
    error(0x10000000, statusCode::badQuality),
    warning(noValue, statusCode::unconvertibleValue),
    warning(notYetKnown, 0x8BBB000D),
    warning(0x2000, 0x8BBB0009),
    warning(0x1, 0x8BBB0000),
    warning(0x1000, 0x8BBB0008),
    warning(readOverflow, statusCode::readBufferOverflow),
    warning(0x800000000, 0x8BBB003D),
    warning(serverOverflow, 0x8BBB003A),
    warning(0x400000000, 0x8BBB003C),
    warning(0x1000000000, 0x0ABC7005),
    warning(0x100, 0x0001036A),
};

constexpr std::uint64_t errorMask = [] {
    std::uint64_t mask = 0;
    for (const QualityCode& row : rows) mask |= row.reportAsWarning ? 0 : row.mask;
    return mask;
}();

} // namespace

bool isGoodQuality(std::uint64_t quality, std::int32_t code) noexcept {
    return code >= 0 && (quality & errorMask) == 0;
}

std::int32_t codeFromQuality(std::uint64_t quality, std::int32_t code) noexcept {
    if (code < 0 || quality == 0) return code;
    const auto row = std::ranges::find_if(rows, [&](const QualityCode& row) { return (row.mask & quality) != 0; });
    return row == rows.end() || (row->reportAsWarning && code != 0) ? code : row->code;
}

std::int32_t readWarningCode(std::uint64_t quality, std::int32_t code) noexcept {
    return isGoodQuality(quality, code) && (quality & (notYetKnown | noValue)) == 0 ? noNewValue : code;
}

std::int32_t writeWarningCode(std::int32_t result, std::uint64_t quality, std::int32_t code) noexcept {
    if (!isGoodQuality(quality, code)) return code;
    if (result == orlix::result::valueLimitReached) return valueLimitReached;
    if (result == orlix::result::byteLimitReached) return byteLimitReached;
    return code;
}

void qualityCodes(std::uint64_t quality, std::int32_t code, hox::Vector<ErrorStatus>* statuses) {
    if (!statuses) return;
    if (code != 0) statuses->push_back({code, code < 0});
    for (const QualityCode& row : rows) {
        if ((row.mask & quality) != 0) statuses->push_back({row.code, !row.reportAsWarning});
    }
}

std::uint64_t qualityForWriter(std::uint64_t quality) noexcept {
    return quality & ~(noValue | valueFailure | serverOverflow | readOverflow);
}

} // namespace zu::vantor::qd
