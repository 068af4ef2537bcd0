#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/StringBase.h"

#include <array>
#include <cstdint>

namespace zu::hox {

/// A 16-byte identifier, laid out as Windows' own. The default value, which is not all zeros, means "not set".
struct Guid {
    std::uint32_t data1 = 0x5DCB1616;
    std::uint16_t data2 = 0x8ADE;
    std::uint16_t data3 = 0x4496;
    std::array<std::uint8_t, 8> data4{0x8D, 0x70, 0x89, 0x5D, 0x84, 0x03, 0x4A, 0x17};

    constexpr Guid() noexcept = default;
    constexpr Guid(std::uint32_t first, std::uint16_t second, std::uint16_t third,
                   std::array<std::uint8_t, 8> rest) noexcept
        : data1(first), data2(second), data3(third), data4(rest) {}

    /// Parses "{5DCB1616-8ADE-4496-8D70-895D84034A17}" in either case; anything else raises `BadGuidString`.
    explicit Guid(const WString& text);

    bool operator==(const Guid&) const = default;
    /// Orders by the stored bytes, not by the text.
    bool operator<(const Guid& other) const noexcept;

    /// The byte form is the stored bytes. A failure (`BufferOverflow`, `DeserializationError`) changes nothing.
    static constexpr std::uint32_t serializedSize() noexcept { return sizeof(Guid); }
    void serialize(ByteWriter& out) const;
    void deserialize(ByteReader& in);
};

static_assert(sizeof(Guid) == 16);

} // namespace zu::hox
