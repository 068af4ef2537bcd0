#pragma once

#include <cstddef>

// The process-wide COM task allocator. What one module allocates on it, another may free.

namespace zu::hox {

/// Throws `std::bad_alloc` rather than return null.
[[nodiscard]] void* taskMemAlloc(std::size_t size);

/// Throws `std::bad_alloc`, and leaves `block` as it was, when a non-zero size cannot be had.
[[nodiscard]] void* taskMemRealloc(void* block, std::size_t size);

/// As `taskMemRealloc`, but failure is a null result.
[[nodiscard]] void* tryTaskMemRealloc(void* block, std::size_t size) noexcept;

/// Accepts null.
void taskMemFree(void* block) noexcept;

/// Base that puts the objects of a class on the task allocator, so that any module may delete them.
class DLLAlloced {
public:
    static void* operator new(std::size_t size) { return taskMemAlloc(size); }
    static void operator delete(void* block) noexcept { taskMemFree(block); }
};

} // namespace zu::hox
