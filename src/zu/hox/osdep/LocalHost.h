#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/osdep/IPAddress.h"

// Which names and addresses are this machine's. Any thread may ask. A missing network or registry value is no failure.

namespace zu::hox::osdep {

inline constexpr const wchar_t* localhost = L"localhost";

/// A longer text is neither the name nor the address of any machine.
inline constexpr std::uint32_t longestHostText = 512;

/// Takes a host name or the text of an address. The first test of a name may wait for the resolver.
bool IsLocalMachine(const WString& name);
bool IsLocalHost(const IPAddress& address);

/// The unqualified result of `LookupLocalHostName`, as it was at the first call.
const WString& GetLocalHostName();

/// The registry's "MachineName", else the socket library's host name, else the computer name, else "localhost".
WString LookupLocalHostName(bool fullyQualified);

/// Adds this machine's DNS domain to a name without a dot.
WString GetFullyQualifiedName(const WString& name);

/// Lower-cases by the rules of Windows.
void ToLower(WString& text) noexcept;

} // namespace zu::hox::osdep
