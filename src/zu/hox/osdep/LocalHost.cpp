#include "zu/hox/osdep/LocalHost.h"

#include "zu/hox/osdep/HostInfo.h"
#include "zu/hox/osdep/MachineNames.h"

#include <algorithm>

#include <windows.h>

namespace zu::hox::osdep {
namespace {

WString firstWord(const WString& text) {
    constexpr std::wstring_view blanks = L" \t";
    std::wstring_view rest = text.view();
    rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
    return WString(rest.substr(0, rest.find_first_of(blanks)));
}

} // namespace

bool IsLocalMachine(const WString& name) {
    if (name.empty() || name.length() > longestHostText) return false;
    const auto address = IPAddress::tryParse(name);
    return address ? IsLocalHost(*address) : HostInfo::instance(true).isLocalName(name);
}

bool IsLocalHost(const IPAddress& address) {
    return !address.empty() && (address.isLoopback() || HostInfo::instance(true).isLocalAddress(address));
}

const WString& GetLocalHostName() {
    static const WString name = LookupLocalHostName(false);
    return name;
}

WString LookupLocalHostName(bool fullyQualified) {
    const auto asAsked = [&](const WString& name) { return fullyQualified ? GetFullyQualifiedName(name) : name; };
    if (const auto name = configuredMachineName()) return asAsked(*name);
    if (const auto name = socketHostName()) return asAsked(firstWord(*name));
    return firstWord(computerName().value_or(localhost));
}

WString GetFullyQualifiedName(const WString& name) {
    const auto domain = name.find(L'.') == WString::npos ? dnsDomain() : std::nullopt;
    if (!domain) return name;
    return name + (domain->view().starts_with(L'.') ? L"" : L".") + *domain;
}

void ToLower(WString& text) noexcept {
    if (!text.empty()) CharLowerBuffW(text.begin(), text.length());
}

} // namespace zu::hox::osdep
