#pragma once

#include <cstdint>

// What this process holds at the moment.

namespace zu::test {

int threadCount();
int handleCount();
int freeTlsSlots();

/// The size of the blocks in use, in all heaps.
std::int64_t heapBytes();

} // namespace zu::test
