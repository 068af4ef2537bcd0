#pragma once

#include "zu/hox/RefPtr.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/vantor/tagcfg/IConfig.h"

#include <map>

namespace zu::vantor::qd {

/// The long-lived configuration objects that are handed to other modules. Any thread may use it.
///
/// Each is made on the first request and kept as long as the cache. A request that fails is tried afresh the next time.
class ConfigCache {
public:
    ConfigCache() = default;
    /// Releases the local object, and then the remote ones in the order of their names.
    ~ConfigCache();
    ConfigCache(const ConfigCache&) = delete;
    ConfigCache& operator=(const ConfigCache&) = delete;

    hox::RefPtr<tagcfg::IConfig> getLocal();

    /// One object to a name, ignoring case. This machine's own name gives another object than `getLocal`.
    hox::RefPtr<tagcfg::IConfig> getRemote(const hox::WString& machineName);

private:
    hox::osdep::Mutex mutex_;
    std::map<hox::WString, hox::RefPtr<tagcfg::IConfig>> remotes_;
    hox::RefPtr<tagcfg::IConfig> local_;
};

/// The process's cache, good until the last clean-up. Raises `InvalidOperation2` when the library is not started up.
ConfigCache& getConfigCacheRef();

/// For start-up and clean-up, under the global lock: makes the cache unless there is one, and hands it over to be
/// destroyed. Unloading the library does not destroy it, as the store cannot be called under the loader's lock.
void ensureConfigCache();
hox::ScopedPtr<ConfigCache> detachConfigCache() noexcept;

} // namespace zu::vantor::qd
