#include "zu/hox/osdep/AdapterQuery.h"

#include <cstdio>

#include <winsock2.h>

#include <iphlpapi.h>

namespace zu::hox::osdep {
namespace {

constexpr ULONG hardwareAddressSize = 6;
constexpr ULONG smallestBuffer = 440;
constexpr ULONG unicastOnly =
    GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;

IP_ADAPTER_ADDRESSES* firstAdapterIn(std::vector<std::byte>& buffer) noexcept {
    return reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
}

bool isEthernetOrWireless(const IP_ADAPTER_ADDRESSES& adapter) noexcept {
    return adapter.PhysicalAddressLength == hardwareAddressSize &&
           (adapter.IfType == IF_TYPE_ETHERNET_CSMACD || adapter.IfType == IF_TYPE_IEEE80211);
}

WString hardwareTextOf(const IP_ADAPTER_ADDRESSES& adapter) {
    const BYTE* const b = adapter.PhysicalAddress;
    char text[hardwareAddressSize * sizeof "00"];
    std::snprintf(text, sizeof text, "%.2X:%.2X:%.2X:%.2X:%.2X:%.2X", b[0], b[1], b[2], b[3], b[4], b[5]);
    return WString(text);
}

void appendAddressesOf(const IP_ADAPTER_ADDRESSES& adapter, std::vector<AdapterAddress>& addresses) {
    for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter.FirstUnicastAddress; unicast; unicast = unicast->Next) {
        const auto address = IPAddress::tryFromSockaddr(unicast->Address.lpSockaddr, unicast->Address.iSockaddrLength);
        if (address && !address->empty() && !address->isAny() && *address != IPAddress::broadcast()) {
            addresses.push_back({*address, hardwareTextOf(adapter)});
        }
    }
}

} // namespace

std::optional<std::vector<AdapterAddress>> AdapterQuery::fetch() {
    if (!fillBuffer()) return std::nullopt;
    std::vector<AdapterAddress> addresses;
    for (const IP_ADAPTER_ADDRESSES* adapter = firstAdapterIn(buffer_); adapter; adapter = adapter->Next) {
        if (isEthernetOrWireless(*adapter)) appendAddressesOf(*adapter, addresses);
    }
    return addresses;
}

bool AdapterQuery::fillBuffer() {
    if (ipHelper_.path().empty()) ipHelper_.setPath(L"iphlpapi.dll");
    const auto getAdapters = ipHelper_.findSymbol<decltype(GetAdaptersAddresses)>("GetAdaptersAddresses");
    if (!getAdapters) return false;

    ULONG size = 0;
    const auto ask = [&] {
        size = static_cast<ULONG>(buffer_.size());
        return getAdapters(AF_UNSPEC, unicastOnly, nullptr, firstAdapterIn(buffer_), &size);
    };
    const ULONG result = ask();
    if (result != ERROR_BUFFER_OVERFLOW) return result == NO_ERROR;
    if (size >= smallestBuffer) buffer_.resize(size);
    return ask() == NO_ERROR;
}

} // namespace zu::hox::osdep
