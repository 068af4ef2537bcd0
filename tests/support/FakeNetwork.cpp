#include "tests/support/FakeNetwork.h"

#include <algorithm>
#include <list>
#include <utility>

#include <ws2tcpip.h>

#include <iphlpapi.h>

namespace zu::test {
namespace {

FakeNetwork* network = nullptr;

/// A zeroed record that stays where it is until the program ends.
template <class Record>
Record* newRecord() {
    static std::list<Record> records;
    return &records.emplace_back();
}

SOCKET_ADDRESS socketAddress(const std::string& text) {
    if (in_addr ipv4; inet_pton(AF_INET, text.c_str(), &ipv4) == 1) {
        auto* const address = newRecord<sockaddr_in>();
        *address = {AF_INET, 0, ipv4, {}};
        return {reinterpret_cast<sockaddr*>(address), sizeof *address};
    }
    auto* const address = newRecord<sockaddr_in6>();
    address->sin6_family = inet_pton(AF_INET6, text.c_str(), &address->sin6_addr) == 1 ? AF_INET6 : AF_APPLETALK;
    return {reinterpret_cast<sockaddr*>(address), sizeof *address};
}

int lookUp(const char* name, const char*, const addrinfo* hints, addrinfo** result) {
    ++network->lookups;
    const auto host = network->hosts.find(name);
    if (host == network->hosts.end()) return WSAHOST_NOT_FOUND;
    addrinfo** link = result;
    for (const std::string& text : host->second) {
        const auto [address, length] = socketAddress(text);
        if (hints->ai_family != AF_UNSPEC && hints->ai_family != address->sa_family) continue;
        addrinfo* const entry = *link = newRecord<addrinfo>();
        entry->ai_addr = address;
        entry->ai_addrlen = length;
        if (link == result && hints->ai_flags & AI_CANONNAME) {
            entry->ai_canonname = newRecord<std::string>()->assign(host->first + ".example").data();
        }
        link = &entry->ai_next;
    }
    return 0;
}

void freeLookup(addrinfo*) {}

hostent* lookUpAddress(const char* bytes, int, int family) {
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(family, bytes, text, sizeof text);
    for (const auto& [name, addresses] : network->hosts) {
        if (std::ranges::find(addresses, text) == addresses.end()) continue;
        hostent* const host = newRecord<hostent>();
        host->h_name = newRecord<std::string>()->assign(name).data();
        return host;
    }
    return nullptr;
}

ULONG queryAdapters(ULONG, ULONG, void*, IP_ADAPTER_ADDRESSES* buffer, ULONG* size) {
    if (!network || network->adapters.empty()) return ERROR_NO_DATA;
    const ULONG needed = network->adapters.size() * sizeof *buffer;
    if (std::exchange(*size, needed) < needed) return ERROR_BUFFER_OVERFLOW;

    ++network->adapterQueries;
    for (const FakeNetwork::Adapter& adapter : network->adapters) {
        *buffer = {};
        buffer->IfType = adapter.type;
        buffer->PhysicalAddressLength = adapter.hardware.size();
        std::ranges::copy(adapter.hardware, buffer->PhysicalAddress);
        IP_ADAPTER_UNICAST_ADDRESS** link = &buffer->FirstUnicastAddress;
        for (const std::string& text : adapter.addresses) {
            *link = newRecord<IP_ADAPTER_UNICAST_ADDRESS>();
            (*link)->Address = socketAddress(text);
            link = &(*link)->Next;
        }
        if (&adapter != &network->adapters.back()) buffer = buffer->Next = buffer + 1;
    }
    return NO_ERROR;
}

/// Taken before this program's own import can have been redirected.
const auto realFindSymbol = reinterpret_cast<decltype(&GetProcAddress)>(
    reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "GetProcAddress")));

FARPROC findSymbol(HMODULE module, const char* name) {
    if (IS_INTRESOURCE(name) || std::string_view(name) != "GetAdaptersAddresses") return realFindSymbol(module, name);
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(queryAdapters));
}

} // namespace

FakeNetwork::FakeNetwork(const wchar_t* moduleName)
    : imports_(moduleName, {
                               {"getaddrinfo", lookUp},
                               {"freeaddrinfo", freeLookup},
                               {"gethostbyaddr", lookUpAddress},
                               {"GetProcAddress", findSymbol},
                           }) {
    network = this;
}

FakeNetwork::~FakeNetwork() {
    network = nullptr;
}

} // namespace zu::test
