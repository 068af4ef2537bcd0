#pragma once

#include "standins/host/Host.h"

// The memory manager as the rest of the stand-in uses it.

namespace zu::standins::host {

inline constexpr QdError noError = 0;
inline constexpr QdError argumentError = 1;
inline constexpr QdError outOfMemory = 2;

/// Counts one allocation, and says whether it is to succeed.
bool mayAllocate();

void noteMisuse();

/// These two are not counted and never fail.
void* newClearedHandle(std::size_t size);
std::uint8_t* newPointer(std::span<const std::uint8_t> contents);

} // namespace zu::standins::host
