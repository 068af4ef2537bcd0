#pragma once

#include "tests/support/RedirectedImports.h"

#include <cstdint>

namespace zu::test {

/// Watches the allocations that the loaded zu_vantor_qd.dll makes itself, on the heap and on the task allocator, while
/// it lives. It does not see those of the stand-ins or of the program. There is one at a time.
class LibraryAllocations {
public:
    LibraryAllocations();

    /// How many allocations and reallocations were asked for.
    std::int64_t count() const;

    /// How many more blocks it has allocated than freed.
    std::int64_t balance() const;

    /// How many of the heap blocks allocated since construction are not yet freed.
    std::int64_t liveOnHeap() const;

    /// Makes the `n`th request to the heap from now fail, counting from 1, and `length - 1` after it; 0 makes none
    /// fail.
    void failNthOnHeap(std::int64_t n, std::int64_t length = 1);

    /// Whether the request named by `failNthOnHeap` has come.
    bool heapHasFailed() const;

private:
    RedirectedImports imports_;
};

} // namespace zu::test
