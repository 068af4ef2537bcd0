#include "zu/vantor/qd/ConfigCache.h"

#include "zu/vantor/tagcfg/RemoteConfig.h"

#include <atomic>

namespace zu::vantor::qd {
namespace {

constinit std::atomic<ConfigCache*> processCache = nullptr;

} // namespace

ConfigCache::~ConfigCache() {
    // The members alone would go in the reverse order, and a map's elements in no promised one.
    local_ = nullptr;
    for (auto& [name, remote] : remotes_) remote = nullptr;
}

hox::RefPtr<tagcfg::IConfig> ConfigCache::getLocal() {
    const hox::osdep::ScopedLock lock(mutex_);
    if (!local_) local_ = tagcfg::Config::create();
    return local_;
}

hox::RefPtr<tagcfg::IConfig> ConfigCache::getRemote(const hox::WString& machineName) {
    const hox::osdep::ScopedLock lock(mutex_);
    auto& remote = remotes_[machineName];
    if (!remote) remote = tagcfg::RemoteConfig::create(machineName);
    return remote;
}

ConfigCache& getConfigCacheRef() {
    ConfigCache* const cache = processCache;
    if (!cache) raise(hox::exception::InvalidOperation2("You must call startup before calling getConfigCacheRef!"));
    return *cache;
}

void ensureConfigCache() {
    if (!processCache) processCache = new ConfigCache;
}

hox::ScopedPtr<ConfigCache> detachConfigCache() noexcept {
    return hox::ScopedPtr<ConfigCache>(processCache.exchange(nullptr));
}

} // namespace zu::vantor::qd
