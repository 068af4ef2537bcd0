#include "zu/hox/osdep/NameResolution.h"

#include "zu/hox/osdep/HostLookup.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/SocketInit.h"

#include <winsock2.h>

namespace zu::hox::osdep {
namespace {

IPAddress lookUp(const WString& name, bool preferIPv4) {
    const HostLookup lookup(name);
    return preferIPv4 ? lookup.firstAddressPreferIPv4() : lookup.firstAddress();
}

IPAddress resolved(const IPAddress& address) {
    if (address.empty()) raise(NotResolvedException());
    return address;
}

String reverseLookUp(IPAddress address) {
    if (!address.toIPv4()) raise(NotResolvedException());
    const SocketInit sockets;
    const hostent* const host =
        gethostbyaddr(reinterpret_cast<const char*>(address.bytes().data()), IPAddress::ipv4Size, AF_INET);
    if (!host) raise(NotResolvedException());
    return host->h_name;
}

} // namespace

IPAddress GetRemoteHostAddress(const WString& name, bool localToLoopback, bool preferIPv4) {
    const auto literal = IPAddress::tryParse(name);
    if (!literal && IsLocalMachine(name)) return localToLoopback ? IPAddress::loopback() : GetHostAddress();

    const IPAddress address = resolved(literal ? *literal : lookUp(name, preferIPv4));
    if (!localToLoopback || !IsLocalHost(address)) return address;
    return preferIPv4 || address.family() == IPAddress::Family::IPv4 ? IPAddress::loopback()
                                                                     : IPAddress::loopbackIPv6();
}

std::uint32_t GetRemoteHostAddress(const WString& name) {
    IPAddress address = GetRemoteHostAddress(name, true, true);
    if (!address.toIPv4() || address.isBroadcast()) raise(NotResolvedException());
    return address.asIPv4();
}

IPAddress GetHostAddress() {
    const WString name = LookupLocalHostName(false);
    const auto literal = IPAddress::tryParse(name);
    return resolved(literal ? *literal : lookUp(name, true));
}

String GetRemoteHostName(const IPAddress& address, bool fullyQualified) {
    if (IsLocalHost(resolved(address))) return String(LookupLocalHostName(fullyQualified));
    const String name = reverseLookUp(address);
    return fullyQualified ? String(GetFullyQualifiedName(WString(name))) : name;
}

String GetRemoteHostName(const String& addressText, bool fullyQualified) {
    const auto address = addressText.length() <= longestHostText ? IPAddress::tryParse(addressText) : std::nullopt;
    if (!address) raise(NotResolvedException());
    return GetRemoteHostName(*address, fullyQualified);
}

} // namespace zu::hox::osdep
