#include "zu/vantor/qd/ConfigCache.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/GlobalLock.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu_vantor_qd.h"

namespace zu::vantor::qd {
namespace {

constinit std::uint64_t startupCount = 0;

void startup() {
    const hox::osdep::ScopedLock lock(globalLock());
    ensureConfigCache();
    ++startupCount;
}

void cleanup() {
    // Declared before the lock, so as to end after it: the calls and events that the session waits for may need the
    // lock, and closing a store may take long.
    hox::ScopedPtr<ConfigCache> configCache;
    hox::ScopedPtr<Client> session;
    const hox::osdep::ScopedLock lock(globalLock());
    if (startupCount == 0 || --startupCount > 0) return;
    session = detachClient();
    configCache = detachConfigCache();
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu::vantor::qd;

extern "C" void zu_vantor_qd_Startup() noexcept {
    ignoreFailure(startup);
}

extern "C" void zu_vantor_qd_Cleanup() noexcept {
    ignoreFailure(cleanup);
}

extern "C" std::int32_t zu_vantor_qd_fpb_Initialize() noexcept {
    return resultCode(startup);
}

extern "C" std::int32_t zu_vantor_qd_fpb_Finalize() noexcept {
    return resultCode(cleanup);
}
