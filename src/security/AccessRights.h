#pragma once

#include "security/Record.h"
#include "zu/hox/ByteCursor.h"

#include <compare>
#include <cstdint>

namespace zu::security {

/// What is allowed and what is denied. The bits mean something only to the programs that enforce them.
class AccessRights {
public:
    enum class Mode : std::uint32_t { Grant = 0, Deny = 1, Revoke = 2 };

    std::uint32_t allow = 0;
    std::uint32_t deny = 0;

    constexpr AccessRights() noexcept = default;
    constexpr AccessRights(std::uint32_t allowed, std::uint32_t denied) noexcept : allow(allowed), deny(denied) {}
    constexpr AccessRights(const AccessRights&) noexcept = default;
    constexpr AccessRights& operator=(const AccessRights&) noexcept = default;
    // GCC 12 cannot use a defaulted virtual destructor in a constant.
    constexpr virtual ~AccessRights() {}

    /// Leaves the bits of `mask` allowed, denied or neither. An unknown mode changes nothing.
    void set(std::uint32_t mask, Mode mode) noexcept;

    /// Orders by `allow`, then by `deny`.
    auto operator<=>(const AccessRights&) const = default;

    static constexpr std::uint32_t serializedSize() noexcept { return record::headerSize + 2 * record::wordSize; }
    void serialize(hox::ByteWriter& out) const;
    /// A mask that the record leaves out keeps its value.
    void deserialize(hox::ByteReader& in);
};

inline constexpr AccessRights allAllowed{0xFFFFFFFF, 0};
inline constexpr AccessRights allDenied{0, 0xFFFFFFFF};
/// What the default entry of a new project grants.
inline constexpr AccessRights defaultProjectRights{0x3, 0};

} // namespace zu::security
