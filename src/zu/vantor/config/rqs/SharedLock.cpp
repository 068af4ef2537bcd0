#include "zu/vantor/config/rqs/SharedLock.h"

#include "zu/hox/osdep/Thread.h"
#include "zu/vantor/config/rqs/RQSException.h"

namespace zu::vantor::config::rqs {
namespace {

constexpr std::int32_t pollMilliseconds = 10;

bool isGranted(IrqsSynchronizedConfiguration& lock) {
    std::int32_t granted = 0;
    check(lock, lock.canClientTransact(&granted), "IrqsSynchronizedConfiguration::CanClientTransact");
    return granted != 0;
}

} // namespace

SharedLock::SharedLock(const Configuration& configuration, std::int32_t timeoutMilliseconds)
    : configuration_(configuration) {
    for (auto budget = timeoutMilliseconds; !isGranted(configuration.synchronization()); budget -= pollMilliseconds) {
        hox::osdep::Sleep(pollMilliseconds);
        if (budget <= pollMilliseconds) raise(hox::exception::Timeout());
    }
}

SharedLock::~SharedLock() {
    // A failure here must not hide the outcome of the transaction itself.
    IrqsSynchronizedConfiguration& lock = configuration_.synchronization();
    tolerate(lock, lock.clientTransactionComplete());
}

} // namespace zu::vantor::config::rqs
