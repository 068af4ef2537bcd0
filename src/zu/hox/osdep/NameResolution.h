#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/IPAddress.h"
#include "zu/hox/osdep/OSException.h"

#include <cstdint>

// Names to addresses and back. Each function may wait for the network, and raises `NotResolvedException`.

namespace zu::hox::osdep {

/// Takes a host name or the text of an address. With `localToLoopback`, this machine is given as a loopback address.
IPAddress GetRemoteHostAddress(const WString& name, bool localToLoopback, bool preferIPv4);

/// The IPv4 address in network order: 127.0.0.1 for this machine, and never 255.255.255.255.
std::uint32_t GetRemoteHostAddress(const WString& name);

/// This machine's address, IPv4 for preference.
IPAddress GetHostAddress();

String GetRemoteHostName(const IPAddress& address, bool fullyQualified);
/// Takes the text of an address; a host name does not resolve.
String GetRemoteHostName(const String& addressText, bool fullyQualified);

} // namespace zu::hox::osdep
