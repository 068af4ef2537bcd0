#include "zu/hox/osdep/HostInfo.h"

#include "zu/hox/osdep/HostLookup.h"
#include "zu/hox/osdep/IniFile.h"
#include "zu/hox/osdep/LocalHost.h"
#include "zu/hox/osdep/MachineNames.h"
#include "zu/hox/osdep/OSException.h"
#include "zu/hox/osdep/SystemTime.h"

#include <algorithm>

namespace zu::hox::osdep {
namespace {

constexpr std::size_t mostForeignNames = 50;
constexpr std::uint32_t defaultTimeoutSeconds = 10;

AbsTime configuredTimeout() {
    const auto seconds = IniFile("orlix.ini", "Shared").getInteger("LocalAdapterCacheTimeoutSeconds");
    return AbsTime::fromSeconds(seconds.value_or(defaultTimeoutSeconds));
}

/// Either way round, as the clock may have been set back.
AbsTime distance(const AbsTime& a, const AbsTime& b) noexcept {
    return std::max(a, b) - std::min(a, b);
}

bool contains(const std::vector<WString>& names, const WString& name) {
    return std::ranges::find(names, name) != names.end();
}

std::optional<HostLookup> tryLookup(const WString& name, std::uint32_t flags = 0) {
    try {
        return HostLookup(name, flags);
    } catch (const NotResolvedException&) {
        return std::nullopt;
    }
}

} // namespace

HostInfo::HostInfo(bool useNetwork) : useNetwork_(useNetwork), refreshTimeout_(configuredTimeout()) {
    if (useNetwork_) {
        sockets_.emplace();
        learnFromOwnName();
    }
    addLocalName(localhost);
    for (const auto source : {configuredMachineName, socketHostName, computerName}) {
        if (const auto name = source()) addLocalName(*name);
    }
}

HostInfo& HostInfo::instance(bool useNetwork) {
    static HostInfo info(useNetwork);
    return info;
}

bool HostInfo::isLocalAddress(const IPAddress& address) {
    if (address.isLoopback()) return true;
    const ScopedLock lock(mutex_);
    refreshAdapters();
    return isListed(address);
}

bool HostInfo::isLocalName(const WString& name) {
    const ScopedLock lock(mutex_);
    if (contains(localNames_, name)) return true;
    if (contains(foreignNames_, name)) return false;

    const bool isLocal = useNetwork_ && resolvesToThisMachine(name);
    (isLocal ? localNames_ : foreignNames_).push_back(name);
    if (foreignNames_.size() > mostForeignNames) foreignNames_.erase(foreignNames_.begin());
    return isLocal;
}

std::vector<AdapterAddress> HostInfo::adapterAddresses() {
    const ScopedLock lock(mutex_);
    refreshAdapters();
    return addresses_;
}

/// These addresses serve until the adapters have been fetched for the first time.
void HostInfo::learnFromOwnName() {
    const auto lookup = tryLookup(LookupLocalHostName(false), HostLookup::withCanonicalNames);
    if (!lookup) return;
    for (const IPAddress& address : lookup->addresses()) {
        if (!address.isAny() && !address.isLoopback() && !isListed(address)) addresses_.push_back({address});
    }
    for (const String& name : lookup->canonicalNames()) addLocalName(WString(name));
}

void HostInfo::addLocalName(const WString& name) {
    if (!contains(localNames_, name)) localNames_.push_back(name);
}

bool HostInfo::isListed(const IPAddress& address) const {
    return std::ranges::find(addresses_, address, &AdapterAddress::address) != addresses_.end();
}

bool HostInfo::resolvesToThisMachine(const WString& name) {
    const auto lookup = tryLookup(name);
    return lookup && std::ranges::any_of(lookup->addresses(), [this](const auto& a) { return isLocalAddress(a); });
}

void HostInfo::refreshAdapters() {
    if (!useNetwork_) return;
    const AbsTime now = GetCurrentTime();
    if (lastRefresh_ && distance(now, *lastRefresh_) < refreshTimeout_) return;

    auto fresh = adapters_.fetch();
    if (!fresh) return;
    fresh->push_back({IPAddress::loopback()});
    fresh->push_back({IPAddress::loopbackIPv6()});
    addresses_ = std::move(*fresh);
    lastRefresh_ = now;
}

} // namespace zu::hox::osdep
