#pragma once

#include "tests/support/TaskAllocations.h"

namespace zu::bench {

/// How often `action` asks the task allocator for memory. It must free what it gets, or later timings suffer.
double taskAllocationsOf(auto action) {
    const test::TaskAllocations allocations;
    action();
    test::TaskAllocations::withdraw();
    return static_cast<double>(allocations.count());
}

} // namespace zu::bench
