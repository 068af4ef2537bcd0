#pragma once

#include "zu/hox/Noncopyable.h"

#include <cstdint>

namespace zu::test {

/// Watches the task allocator, for every module and thread, while it lives. There is one at a time.
class TaskAllocations : hox::Noncopyable {
public:
    TaskAllocations();
    ~TaskAllocations();

    /// A watch slows the allocator down for good. This ends that, as soon as all blocks made since the first are freed.
    static void withdraw();

    /// How many allocations and reallocations were asked for.
    std::int64_t count() const;

    /// How many of the blocks allocated since construction are not yet freed.
    std::int64_t live() const;

    /// Makes the `n`th request from now fail, counting from 1, and `length - 1` after it.
    void failNth(std::int64_t n, std::int64_t length = 1);

    /// Makes every request for `size` bytes or more fail.
    void failFromSize(std::size_t size);

    /// Whether the request named by `failNth` has come.
    bool hasFailed() const;
};

} // namespace zu::test
