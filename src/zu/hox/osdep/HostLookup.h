#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/IPAddress.h"

#include <cstdint>
#include <vector>

namespace zu::hox::osdep {

/// What the system's resolver knows of one name.
class HostLookup {
public:
    static constexpr std::uint32_t ipv4Only = 0x2;
    static constexpr std::uint32_t withCanonicalNames = 0x4;

    /// May wait for the network. Raises `NotResolvedException`.
    explicit HostLookup(const String& name, std::uint32_t flags = 0);
    explicit HostLookup(const WString& name, std::uint32_t flags = 0) : HostLookup(String(name), flags) {}

    /// In the resolver's order, without the entries that are neither IPv4 nor IPv6.
    const std::vector<IPAddress>& addresses() const noexcept { return addresses_; }
    const std::vector<String>& canonicalNames() const noexcept { return canonicalNames_; }

    /// The address of the resolver's first entry, empty if that has none.
    IPAddress firstAddress() const noexcept { return first_; }
    /// The first IPv4 address, else the first IPv6 address, else the empty one.
    IPAddress firstAddressPreferIPv4() const noexcept;

private:
    IPAddress first_;
    std::vector<IPAddress> addresses_;
    std::vector<String> canonicalNames_;
};

} // namespace zu::hox::osdep
