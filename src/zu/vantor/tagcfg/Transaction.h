#pragma once

#include "zu/vantor/config/rqs/SharedLock.h"

namespace zu::vantor::tagcfg {

/// The frame of one operation: holds the store's lock while it lives. What is not committed by then is dropped.
class [[nodiscard]] Transaction {
public:
    /// Raises `Timeout` or `RQSException`.
    explicit Transaction(config::rqs::Configuration& session) : session_(session), lock_(session, lockMilliseconds) {}

    void commit() { session_.commit(); }

private:
    static constexpr std::int32_t lockMilliseconds = 10'000;

    config::rqs::Configuration& session_;
    config::rqs::SharedLock lock_;
};

} // namespace zu::vantor::tagcfg
