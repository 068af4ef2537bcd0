#include "zu/hox/TaskMemory.h"

#include <new>

#include <objbase.h>

namespace zu::hox {

void* taskMemAlloc(std::size_t size) {
    void* const block = CoTaskMemAlloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

void* taskMemRealloc(void* block, std::size_t size) {
    void* const moved = tryTaskMemRealloc(block, size);
    if (!moved && size != 0) throw std::bad_alloc();
    return moved;
}

void* tryTaskMemRealloc(void* block, std::size_t size) noexcept {
    return block ? CoTaskMemRealloc(block, size) : CoTaskMemAlloc(size);
}

void taskMemFree(void* block) noexcept {
    if (block) CoTaskMemFree(block);
}

} // namespace zu::hox
