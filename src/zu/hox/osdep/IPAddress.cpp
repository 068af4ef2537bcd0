#include "zu/hox/osdep/IPAddress.h"

#include "zu/hox/Tokenizer.h"
#include "zu/hox/osdep/StringToNumber.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <vector>

#include <ws2tcpip.h>

namespace zu::hox::osdep {
namespace {

using exception::InvalidArgument;
using ByteList = std::vector<std::uint8_t>;

constexpr std::uint8_t loopbackNetwork = 127;
constexpr std::uint8_t allNodes[] = {0xFF, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::uint8_t mappedPrefix[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

constexpr std::uint32_t fewestParts = 3;
constexpr std::uint32_t mostParts = 8;
constexpr std::uint32_t longestGroup = 4;

bool appendDotted(const String& text, ByteList& bytes) {
    const Vector<Token> parts = splitTokens(text, ".").tokens;
    if (parts.size() != IPAddress::ipv4Size) return false;
    for (const auto [start, length] : parts) {
        const auto byte = digitsToUnsigned<std::uint8_t>(text.view().substr(start, length));
        if (!byte) return false;
        bytes.push_back(*byte);
    }
    return true;
}

bool appendGroup(std::string_view text, ByteList& bytes) {
    const auto group = digitsToUnsigned<std::uint16_t>(text, 16);
    if (!group) return false;
    bytes.push_back(static_cast<std::uint8_t>(*group >> 8));
    bytes.push_back(static_cast<std::uint8_t>(*group));
    return true;
}

/// The sixteen bytes of an IPv6 text without a scope.
std::optional<ByteList> parseGroups(const String& text) {
    const auto [parts, gaps] = splitTokens(text, ":", true);
    if (parts.size() < fewestParts || parts.size() > mostParts || gaps > 1) return std::nullopt;

    ByteList bytes;
    std::ptrdiff_t gap = 0;
    for (const Token& part : parts) {
        const std::string_view written = text.view().substr(part.start, part.length);
        if (written.empty()) {
            if (&part != &parts.front() && &part != &parts.back()) gap = std::ssize(bytes);
        } else if (part.length > longestGroup ? !appendDotted(String(written), bytes) : !appendGroup(written, bytes)) {
            return std::nullopt;
        }
    }
    if (gaps != 0 && bytes.size() < IPAddress::ipv6Size) {
        bytes.insert(bytes.begin() + gap, IPAddress::ipv6Size - bytes.size(), 0);
    }
    return bytes.size() == IPAddress::ipv6Size ? std::optional(std::move(bytes)) : std::nullopt;
}

/// A resolver may pack its socket addresses without regard to alignment.
template <class Record>
Record recordAt(const void* address) noexcept {
    Record record;
    std::memcpy(&record, address, sizeof record);
    return record;
}

IPAddress required(const std::optional<IPAddress>& address) {
    if (!address) raise(InvalidArgument());
    return *address;
}

} // namespace

IPAddress IPAddress::fromBytes(std::span<const std::uint8_t> bytes, Family family) {
    IPAddress address(family, {});
    if (family != Family::IPv4 && family != Family::IPv6) raise(InvalidArgument());
    if (bytes.size() != address.bytes().size()) raise(InvalidArgument());
    std::ranges::copy(bytes, address.bytes_.begin());
    return address;
}

IPAddress IPAddress::fromSockaddr(const sockaddr* address, std::size_t length) {
    return required(tryFromSockaddr(address, length));
}

std::optional<IPAddress> IPAddress::tryFromSockaddr(const sockaddr* address, std::size_t length) {
    if (!address || length < sizeof(ADDRESS_FAMILY)) return std::nullopt;
    const auto family = recordAt<ADDRESS_FAMILY>(address);
    if (family == AF_UNSPEC) return IPAddress();
    if (family == AF_INET && length >= sizeof(sockaddr_in)) {
        const in_addr bytes = recordAt<sockaddr_in>(address).sin_addr;
        return fromBytes(std::bit_cast<std::array<std::uint8_t, ipv4Size>>(bytes), Family::IPv4);
    }
    if (family != AF_INET6 || length < sizeof(sockaddr_in6)) return std::nullopt;
    const auto record = recordAt<sockaddr_in6>(address);
    IPAddress result = fromBytes(record.sin6_addr.s6_addr, Family::IPv6);
    result.scopeId_ = record.sin6_scope_id;
    return result;
}

std::optional<IPAddress> IPAddress::tryParse(const String& text) {
    if (text.empty()) return IPAddress();
    if (text.find(':') != String::npos) return parseIPv6(text);
    ByteList bytes;
    if (text.find('.') == String::npos || !appendDotted(text, bytes)) return std::nullopt;
    return fromBytes(bytes, Family::IPv4);
}

IPAddress IPAddress::parse(const String& text) {
    return required(tryParse(text));
}

std::optional<IPAddress> IPAddress::parseIPv6(const String& text) {
    const std::uint32_t percent = text.rfind('%');
    const auto scope = percent == String::npos ? 0 : digitsToUnsigned<std::uint32_t>(text.view().substr(percent + 1));
    const auto bytes = parseGroups(text.substr(0, percent));
    if (!scope || !bytes) return std::nullopt;
    IPAddress address = fromBytes(*bytes, Family::IPv6);
    address.scopeId_ = *scope;
    return address;
}

std::span<const std::uint8_t> IPAddress::bytes() const noexcept {
    return std::span(bytes_).first(empty() ? 0 : family_ == Family::IPv4 ? ipv4Size : ipv6Size);
}

bool IPAddress::isLoopback() const noexcept {
    return family_ == Family::IPv4 ? bytes_.front() == loopbackNetwork : *this == loopbackIPv6();
}

bool IPAddress::isAny() const noexcept {
    return !empty() && bytes_ == Bytes{};
}

bool IPAddress::isBroadcast() const noexcept {
    return *this == broadcast() || std::ranges::equal(bytes(), allNodes);
}

std::uint32_t IPAddress::asIPv4() const {
    if (family_ != Family::IPv4) raise(exception::InvalidOperation());
    std::uint32_t value;
    std::memcpy(&value, bytes_.data(), sizeof value);
    return value;
}

bool IPAddress::toIPv4() {
    if (family_ != Family::IPv6) return !empty();
    if (isAny()) {
        *this = any();
    } else if (isLoopback()) {
        *this = loopback();
    } else if (isBroadcast()) {
        *this = broadcast();
    } else if (std::ranges::equal(bytes().first(std::size(mappedPrefix)), mappedPrefix)) {
        *this = fromBytes(bytes().last(ipv4Size), Family::IPv4);
    }
    return family_ == Family::IPv4;
}

int IPAddress::compare(const IPAddress& a, const IPAddress& b) noexcept {
    // Bytes that a family does not use are zero.
    const auto order = std::tie(a.family_, a.bytes_) <=> std::tie(b.family_, b.bytes_);
    return int{order > 0} - int{order < 0};
}

} // namespace zu::hox::osdep
