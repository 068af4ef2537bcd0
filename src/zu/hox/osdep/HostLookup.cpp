#include "zu/hox/osdep/HostLookup.h"

#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/SocketInit.h"

#include <algorithm>
#include <cstring>

#include <ws2tcpip.h>

namespace zu::hox::osdep {
namespace {

using Entries = Owned<addrinfo*, freeaddrinfo>;

Entries resolve(const String& name, std::uint32_t flags) {
    addrinfo hints{};
    hints.ai_family = flags & HostLookup::ipv4Only ? AF_INET : AF_UNSPEC;
    hints.ai_flags = flags & HostLookup::withCanonicalNames ? AI_CANONNAME : 0;
    // The resolver would stop at a NUL, and answer for another name.
    const bool isWhole = name.find('\0') == String::npos;
    addrinfo* entries = nullptr;
    if (!isWhole || getaddrinfo(name.c_str(), nullptr, &hints, &entries) != 0) raise(NotResolvedException());
    return Entries(entries);
}

} // namespace

HostLookup::HostLookup(const String& name, std::uint32_t flags) {
    const SocketInit sockets;
    const Entries entries = resolve(name, flags);
    addrinfo entry;
    for (const void* place = entries.get(); place; place = entry.ai_next) {
        // Wine packs the entries without aligning them.
        std::memcpy(&entry, place, sizeof entry);
        const IPAddress address = IPAddress::tryFromSockaddr(entry.ai_addr, entry.ai_addrlen).value_or(IPAddress());
        if (place == entries.get()) first_ = address;
        if (!address.empty()) addresses_.push_back(address);
        if (entry.ai_canonname) canonicalNames_.emplace_back(entry.ai_canonname);
    }
}

IPAddress HostLookup::firstAddressPreferIPv4() const noexcept {
    const auto ipv4 = std::ranges::find(addresses_, IPAddress::Family::IPv4, &IPAddress::family);
    if (ipv4 != addresses_.end()) return *ipv4;
    return addresses_.empty() ? IPAddress() : addresses_.front();
}

} // namespace zu::hox::osdep
