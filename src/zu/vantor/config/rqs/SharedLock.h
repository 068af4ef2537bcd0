#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/vantor/config/rqs/Configuration.h"

namespace zu::vantor::config::rqs {

/// Holds the store's transaction lock, which excludes all its other clients in any process. Guards on one session nest.
class [[nodiscard]] SharedLock : hox::Noncopyable {
public:
    /// Asks the store every 10 ms, and at least once. Raises `Timeout` or `RQSException`.
    SharedLock(const Configuration& configuration, std::int32_t timeoutMilliseconds);
    ~SharedLock();

private:
    const Configuration& configuration_;
};

} // namespace zu::vantor::config::rqs
