#include "hostbind/HostFunctions.h"
#include "zu/hox/RefnumMap.h"
#include "zu/hox/osdep/ModulePin.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/hox/osdep/Thread.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

constexpr std::uint32_t noTimeout = 0;

struct FlushOutcome {
    std::int32_t result = 0;
    bool timedOut = false;
};

FlushOutcome flush(std::uint32_t timeout) noexcept {
    FlushOutcome outcome;
    outcome.result = resultCode([&] {
        // Held throughout, so that the last clean-up does not stop the socket layer under the stack.
        const ClientRef client = getClient();
        const std::int32_t result = orlix::FlushAllQMBClientConnections(timeout);
        outcome.timedOut = result == orlix::result::flushTimedOut;
        return result < 0 && !outcome.timedOut ? result : 0;
    });
    return outcome;
}

/// One flush, which starts with the object and fires an occurrence when it has ended.
class FlushThread final : public hox::osdep::Thread {
public:
    FlushThread(std::uint32_t timeout, std::uint32_t occurrence) : timeout_(timeout), occurrence_(occurrence) {
        start("Variable Client Flush Thread");
    }
    ~FlushThread() override { join(); }

    FlushOutcome awaitOutcome() noexcept {
        join();
        return outcome_;
    }

private:
    std::uint32_t run() noexcept override {
        outcome_ = flush(timeout_);
        ignoreFailure([&] { hostbind::Occur(occurrence_); });
        return 0;
    }

    const hox::osdep::ModulePin pin_;
    const std::uint32_t timeout_;
    const std::uint32_t occurrence_;
    FlushOutcome outcome_;
};

/// The flushes that have been started and not yet collected. Any thread may use it.
class FlushMap {
public:
    static FlushMap& instance() {
        static FlushMap map;
        return map;
    }

    std::uint32_t add(hox::ScopedPtr<FlushThread> thread) {
        const hox::osdep::ScopedLock lock(lock_);
        const std::uint32_t refnum = threads_.add(thread.get());
        thread.release();
        return refnum;
    }

    /// Of several callers with one refnum, only one gets the flush.
    hox::ScopedPtr<FlushThread> take(std::uint32_t refnum) {
        const hox::osdep::ScopedLock lock(lock_);
        return hox::ScopedPtr<FlushThread>(threads_.remove(threads_.lookup(refnum)));
    }

private:
    hox::osdep::Mutex lock_;
    /// Not owning pointers: what is left at the end of the process must not be waited for under the loader lock.
    hox::RefnumMap<FlushThread*> threads_;
};

std::int32_t flushCleanupProc(std::uint32_t refnum) noexcept {
    ignoreFailure([&] { FlushMap::instance().take(refnum); });
    return 0;
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

extern "C" std::int32_t zu_vantor_qd_FlushAllConnections(std::uint32_t timeout, const std::uint32_t* occurrence,
                                                         std::uint32_t* refnum) noexcept {
    *refnum = 0;
    return resultCode([&] {
        *refnum = FlushMap::instance().add(std::make_unique<FlushThread>(timeout, *occurrence));
        hostbind::RTSetCleanupProc(flushCleanupProc, *refnum, QdCleanupMode::Register);
    });
}

extern "C" std::int32_t zu_vantor_qd_FinishFlushAllConnections(std::uint32_t refnum, std::uint32_t* timedOut) noexcept {
    return resultCode([&] {
        // Once the refnum is free, a registration for it may be another flush's.
        hostbind::RTSetCleanupProc(flushCleanupProc, refnum, QdCleanupMode::Remove);
        const FlushOutcome outcome = FlushMap::instance().take(refnum)->awaitOutcome();
        *timedOut = outcome.timedOut;
        return outcome.result;
    });
}

extern "C" std::int32_t zu_vantor_qd_FlushAllConnectionsNoTimeout() noexcept {
    return flush(noTimeout).result;
}
