#pragma once

#include "zu/vantor/config/rqs/Object.h"
#include "zu/vantor/config/rqs/RQSAccess.h"
#include "zu/vantor/config/rqs/RqsLibrary.h"

namespace zu::vantor::config::rqs {

/// One open session on the configuration store of a machine. It keeps the store loaded, so it must outlive every
/// `Object` that came from it. One thread at a time uses the session and its objects, under a `SharedLock`.
class Configuration {
public:
    /// An empty name is this machine. Raises `RQSVtrCfgInterfaceNotFound` or `RQSException`.
    explicit Configuration(const hox::WString& machineName = {}) : session_(getConfiguration(machineName)) {}

    /// The root, to be wrapped as a `Vantor`. Raises `RQSVantorObjNotFound` for a store without one.
    Object getVantor() const;

    /// Makes the session's changes durable. Nothing else in this namespace commits.
    void commit();

    IrqsStorage& storage() const noexcept { return *session_.storage; }
    IrqsSynchronizedConfiguration& synchronization() const noexcept { return *session_.synchronization; }

private:
    RqsLibrary::User user_;
    SessionInterfaces session_;
};

} // namespace zu::vantor::config::rqs
