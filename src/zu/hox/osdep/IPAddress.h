#pragma once

#include "zu/hox/StringBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct sockaddr;

namespace zu::hox::osdep {

/// An IPv4 or IPv6 address, or the empty address.
class IPAddress {
public:
    enum class Family : std::uint8_t { None, IPv4, IPv6 };

    static constexpr std::size_t ipv4Size = 4;
    static constexpr std::size_t ipv6Size = 16;

    constexpr IPAddress() noexcept = default;

    static constexpr IPAddress any() noexcept { return {Family::IPv4, {}}; }
    static constexpr IPAddress loopback() noexcept { return {Family::IPv4, {127, 0, 0, 1}}; }
    static constexpr IPAddress broadcast() noexcept { return {Family::IPv4, {255, 255, 255, 255}}; }
    static constexpr IPAddress loopbackIPv6() noexcept {
        return {Family::IPv6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    }

    /// Both raise `InvalidArgument` for a family that they do not know or a size that does not suit it.
    static IPAddress fromBytes(std::span<const std::uint8_t> bytes, Family family);
    static IPAddress fromSockaddr(const sockaddr* address, std::size_t length);
    /// Nothing where `fromSockaddr` raises.
    static std::optional<IPAddress> tryFromSockaddr(const sockaddr* address, std::size_t length);

    /// Reads "1.2.3.4" or an IPv6 text such as "fe80::1%12". The empty text is the empty address.
    static std::optional<IPAddress> tryParse(const String& text);
    static std::optional<IPAddress> tryParse(const WString& text) { return tryParse(String(text)); }
    /// Raises `InvalidArgument` where `tryParse` gives nothing.
    static IPAddress parse(const String& text);

    void clear() noexcept { *this = {}; }
    bool empty() const noexcept { return family_ == Family::None; }
    Family family() const noexcept { return family_; }
    std::uint32_t scopeId() const noexcept { return scopeId_; }
    /// The 0, 4 or 16 bytes, in network order.
    std::span<const std::uint8_t> bytes() const noexcept;

    bool isLoopback() const noexcept;
    bool isAny() const noexcept;
    /// In IPv6, the all-nodes address.
    bool isBroadcast() const noexcept;

    /// In network order. Raises `InvalidOperation` for another family.
    std::uint32_t asIPv4() const;
    /// Turns the any, loopback, broadcast and mapped addresses of IPv6 into IPv4. Tells whether it is IPv4 now.
    bool toIPv4();

    /// -1, 0 or 1, by family and then by bytes. The scope does not count.
    static int compare(const IPAddress& a, const IPAddress& b) noexcept;
    bool operator==(const IPAddress& other) const noexcept { return compare(*this, other) == 0; }

private:
    using Bytes = std::array<std::uint8_t, ipv6Size>;

    constexpr IPAddress(Family family, const Bytes& bytes) noexcept : bytes_(bytes), family_(family) {}
    static std::optional<IPAddress> parseIPv6(const String& text);

    Bytes bytes_{};
    std::uint32_t scopeId_ = 0;
    Family family_ = Family::None;
};

} // namespace zu::hox::osdep
