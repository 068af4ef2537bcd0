#pragma once

#include "zu/hox/AbsTime.h"
#include "zu/hox/osdep/AdapterQuery.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/hox/osdep/SocketInit.h"

#include <optional>
#include <vector>

namespace zu::hox::osdep {

/// Remembers this machine's names and addresses, because the resolver and the adapter query are slow.
///
/// A local name stays local, and the last 50 others stay foreign. The addresses are fetched again when they are needed
/// and older than "LocalAdapterCacheTimeoutSeconds" in "orlix.ini". Any thread may call.
class HostInfo : Noncopyable {
public:
    /// Without `useNetwork`, it resolves no name and asks for no adapters.
    explicit HostInfo(bool useNetwork);

    /// The process's own, which the first caller creates.
    static HostInfo& instance(bool useNetwork);

    bool isLocalAddress(const IPAddress& address);
    bool isLocalName(const WString& name);
    std::vector<AdapterAddress> adapterAddresses();

private:
    void learnFromOwnName();
    void addLocalName(const WString& name);
    bool isListed(const IPAddress& address) const;
    bool resolvesToThisMachine(const WString& name);
    void refreshAdapters();

    const bool useNetwork_;
    const AbsTime refreshTimeout_;
    std::optional<SocketInit> sockets_;

    Mutex mutex_;
    std::vector<WString> localNames_;
    /// The oldest first.
    std::vector<WString> foreignNames_;
    std::vector<AdapterAddress> addresses_;
    std::optional<AbsTime> lastRefresh_;
    AdapterQuery adapters_;
};

} // namespace zu::hox::osdep
