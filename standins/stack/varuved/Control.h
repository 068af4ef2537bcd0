#pragma once

#include <atomic>
#include <cstdint>

namespace zu::standins::varuved {

struct Control {
    /// The payloads and dictionary iterators that exist now, and that were ever made.
    std::atomic<std::int64_t> live = 0;
    std::atomic<std::int64_t> created = 0;

    /// The calls of payloads' `compare`, which are the costly part of comparing values.
    std::atomic<std::int64_t> comparisons = 0;

    /// Makes every payload refuse `QueryInterface`.
    std::atomic<bool> refuseInterfaces = false;
};

/// Link the target `varuved` to call it. Each payload is one task allocation, so failing those fails the factories.
[[gnu::dllexport]] Control& control() noexcept;

} // namespace zu::standins::varuved
