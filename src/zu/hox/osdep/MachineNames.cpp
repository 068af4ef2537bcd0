#include "zu/hox/osdep/MachineNames.h"

#include "zu/hox/osdep/RegKey.h"
#include "zu/hox/osdep/SocketInit.h"

#include <winsock2.h>

namespace zu::hox::osdep {

std::optional<WString> configuredMachineName() {
    return RegKey::findString(RegRoot::LocalMachine, L"Orlix", L"MachineName");
}

std::optional<WString> socketHostName() {
    const SocketInit sockets;
    char name[MAX_PATH + 1];
    if (gethostname(name, sizeof name) != 0) return std::nullopt;
    return WString(name);
}

std::optional<WString> computerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    if (!GetComputerNameA(name, &size)) return std::nullopt;
    return WString(name);
}

std::optional<WString> dnsDomain() {
    return RegKey::findString(RegRoot::LocalMachine, LR"(SYSTEM\CurrentControlSet\Services\Tcpip\Parameters)",
                              L"Domain", {.baseKey = L""});
}

} // namespace zu::hox::osdep
