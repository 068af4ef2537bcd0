#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/osdep/Mutex.h"
#include "zu/vantor/qd/fifo/Variable.h"

#include <cstdint>

namespace zu::vantor::qd {

/// The process's streaming variables, by handle, and their poller. Any of the host's threads may use it.
///
/// It is active while a variable is open. Only then is there a poller, and so long the library keeps itself loaded.
class FifoVariableManager : hox::Noncopyable {
public:
    static FifoVariableManager& instance();

    /// Returns what `Variable::open` does, and sets `handle` only on success. A failure leaves nothing behind.
    std::int32_t subscribe(const StreamRequest& request, hox::qd::OwnedVariant hostValue, std::uint64_t& handle);

    /// False for a handle that is not open.
    bool unsubscribe(std::uint64_t handle) noexcept;

private:
    struct Activity;

    FifoVariableManager() = default;

    /// Taken before every other lock. No thread of the stack or of the library takes it.
    hox::osdep::Mutex lock_;
    /// Owned, but not by the destructor. That finds one only at the end of the process, when the loader lock is held,
    /// the poller's thread has been killed wherever it was, and the host may be gone.
    Activity* activity_ = nullptr;
};

} // namespace zu::vantor::qd
