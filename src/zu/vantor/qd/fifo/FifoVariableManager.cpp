/*
 * Keeps the open streaming variables of the process and closes them by handle. The first
 * successful subscription installs an Activity with the poller and the map, later ones add to it,
 * and closing the last variable deletes it. One lock covers both operations, including the opening
 * and destruction of variables.
 */
#include "zu/vantor/qd/fifo/FifoVariableManager.h"

#include "zu/hox/osdep/ModulePin.h"
#include "zu/vantor/qd/fifo/FifoReadVariable.h"
#include "zu/vantor/qd/fifo/FifoWriteVariable.h"
#include "zu/vantor/qd/fifo/VariablePoller.h"

#include <map>
#include <utility>

namespace zu::vantor::qd {

struct FifoVariableManager::Activity {
    std::int32_t open(const StreamRequest& request, hox::qd::OwnedVariant hostValue, std::uint64_t& handle) {
        hox::ScopedPtr<Variable> variable;
        if (request.isRead) {
            variable = std::make_unique<FifoReadVariable>(request, std::move(hostValue));
        } else {
            variable = std::make_unique<FifoWriteVariable>(request, std::move(hostValue), poller);
        }

        // Its place is made first: a write variable that has opened may have taken elements, and must not fail then.
        const auto address = reinterpret_cast<std::uint64_t>(variable.get());
        // The finished map node is taken out again, so that putting it back after open needs no
        // allocation. On failure the node destroys the variable as it goes out of scope.
        auto entry = variables.extract(variables.emplace(address, std::move(variable)).first);
        if (const std::int32_t failure = entry.mapped()->open(request)) return failure;
        variables.insert(std::move(entry));
        handle = address;
        return 0;
    }

    // Members are destroyed in reverse order: the variables first, as they may still use the
    // poller, then the poller, and the pin last.
    hox::osdep::ModulePin pin;
    VariablePoller poller;
    std::map<std::uint64_t, hox::ScopedPtr<Variable>> variables;
};

FifoVariableManager& FifoVariableManager::instance() {
    static FifoVariableManager manager;
    return manager;
}

std::int32_t FifoVariableManager::subscribe(const StreamRequest& request, hox::qd::OwnedVariant hostValue,
                                            std::uint64_t& handle) {
    const hox::osdep::ScopedLock lock(lock_);
    if (activity_) return activity_->open(request, std::move(hostValue), handle);

    // Stays with the unique_ptr until open succeeds, so a failed first subscription also removes
    // the poller and the pin.
    auto activity = std::make_unique<Activity>();
    const std::int32_t failure = activity->open(request, std::move(hostValue), handle);
    if (!failure) activity_ = activity.release();
    return failure;
}

bool FifoVariableManager::unsubscribe(std::uint64_t handle) noexcept {
    const hox::osdep::ScopedLock lock(lock_);
    // The handle is the variable's address, so a later variable may get the same number once this
    // one is erased.
    if (!activity_ || activity_->variables.erase(handle) == 0) return false;
    if (activity_->variables.empty()) delete std::exchange(activity_, nullptr);
    return true;
}

} // namespace zu::vantor::qd
