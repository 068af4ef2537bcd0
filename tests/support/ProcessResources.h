#pragma once

#include <cstdint>
#include <string>

// What this process holds at the moment.

namespace zu::test {

int threadCount();
int handleCount();
int freeTlsSlots();

/// The size of the blocks in use, in all heaps.
std::int64_t heapBytes();

/// The path of the program that this process runs.
std::wstring thisProgram();

} // namespace zu::test
