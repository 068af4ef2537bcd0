/*
 * Counts calls by kind and, once armed, makes one of them fail: `arm` sets the target, and `enter`
 * counts down to it as calls come in.
 */
#include "standins/store/Control.h"

#include "standins/SharedState.h"

#include <numeric>

namespace zu::standins::store {

Control& control() {
    static const SharedState<Control> shared(L"store");
    return *shared;
}

std::int64_t Control::count(Call call) const {
    return counts_[static_cast<int>(call)];
}

std::int64_t Control::calls() const {
    return std::accumulate(counts_.begin(), counts_.end(), std::int64_t{0});
}

std::int64_t Control::writes() const {
    // Relies on the order of `Call`: `CreateInstance` must stay the first write, with nothing but
    // writes after it.
    return std::accumulate(counts_.begin() + static_cast<int>(Call::CreateInstance), counts_.end(), std::int64_t{0});
}

void Control::resetCounts() {
    for (auto& count : counts_) count = 0;
}

void Control::failNth(std::int64_t n, std::uint32_t result) {
    arm(std::nullopt, n, result);
}

void Control::failNth(Call call, std::int64_t n, std::uint32_t result) {
    arm(call, n, result);
}

void Control::arm(std::optional<Call> call, std::int64_t n, std::uint32_t result) {
    failingKind_ = call;
    failedCall_ = std::nullopt;
    failure_ = result;
    // Stored last, because a positive count is what makes `enter` look at the other settings.
    callsUntilFailure_ = n;
}

std::uint32_t Control::enter(Call call) {
    ++counts_[static_cast<int>(call)];
    // The kind is compared first, so other kinds leave the countdown alone. With n = 2, the first
    // match leaves 1 and passes, and the second reaches 0 and fails.
    if (callsUntilFailure_ <= 0 || failingKind_.load().value_or(call) != call || --callsUntilFailure_ != 0) return 0;
    failedCall_ = call;
    return failure_;
}

} // namespace zu::standins::store
