#include "tests/support/LibraryAllocations.h"

#include <atomic>
#include <cstdlib>

#include <windows.h>

#include <objbase.h>

namespace zu::test {
namespace {

std::atomic<std::int64_t> requests;
std::atomic<std::int64_t> blocks;

template <auto& real, class... Sizes>
void* allocate(Sizes... sizes) {
    ++requests;
    ++blocks;
    return real(sizes...);
}

template <auto& real>
void* reallocate(void* block, std::size_t size) {
    ++requests;
    blocks += (size != 0) - (block != nullptr);
    return real(block, size);
}

template <auto& real>
void release(void* block) {
    if (block) --blocks;
    real(block);
}

} // namespace

LibraryAllocations::LibraryAllocations()
    : imports_(L"zu_vantor_qd.dll", {
                                        {"malloc", &allocate<std::malloc, std::size_t>},
                                        {"calloc", &allocate<std::calloc, std::size_t, std::size_t>},
                                        {"realloc", &reallocate<std::realloc>},
                                        {"free", &release<std::free>},
                                        {"CoTaskMemAlloc", &allocate<CoTaskMemAlloc, std::size_t>},
                                        {"CoTaskMemRealloc", &reallocate<CoTaskMemRealloc>},
                                        {"CoTaskMemFree", &release<CoTaskMemFree>},
                                    }) {
    requests = blocks = 0;
}

std::int64_t LibraryAllocations::count() const {
    return requests;
}

std::int64_t LibraryAllocations::balance() const {
    return blocks;
}

} // namespace zu::test
