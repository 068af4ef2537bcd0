#include "tests/support/LibraryAllocations.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include <windows.h>

#include <objbase.h>

namespace zu::test {
namespace {

std::atomic<std::int64_t> requests;
std::atomic<std::int64_t> blocks;

struct Heap {
    std::int64_t requests = 0;
    std::int64_t firstFailure = 0;
    std::int64_t failures = 0;
    std::unordered_set<void*> blocks;
};

std::mutex heapMutex;
Heap watchedHeap;

auto withHeap(auto action) {
    const std::scoped_lock lock(heapMutex);
    return action(watchedHeap);
}

void* heapRealloc(void* old, std::size_t size) {
    return withHeap([&](Heap& heap) -> void* {
        const std::int64_t sinceFirstFailure = ++heap.requests - heap.firstFailure;
        if (sinceFirstFailure >= 0 && sinceFirstFailure < heap.failures) return nullptr;
        const bool known = !old || heap.blocks.erase(old) != 0;
        void* const block = std::realloc(old, size);
        if (known && block) heap.blocks.insert(block);
        return block;
    });
}

void* heapMalloc(std::size_t size) {
    return heapRealloc(nullptr, size);
}

void* heapCalloc(std::size_t count, std::size_t size) {
    void* const block = heapMalloc(count * size);
    return block ? std::memset(block, 0, count * size) : nullptr;
}

void heapFree(void* block) {
    withHeap([&](Heap& heap) { heap.blocks.erase(block); });
    std::free(block);
}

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
                                        {"malloc", &allocate<heapMalloc, std::size_t>},
                                        {"calloc", &allocate<heapCalloc, std::size_t, std::size_t>},
                                        {"realloc", &reallocate<heapRealloc>},
                                        {"free", &release<heapFree>},
                                        {"CoTaskMemAlloc", &allocate<CoTaskMemAlloc, std::size_t>},
                                        {"CoTaskMemRealloc", &reallocate<CoTaskMemRealloc>},
                                        {"CoTaskMemFree", &release<CoTaskMemFree>},
                                    }) {
    requests = blocks = 0;
    withHeap([](Heap& heap) { heap = {}; });
}

std::int64_t LibraryAllocations::count() const {
    return requests;
}

std::int64_t LibraryAllocations::balance() const {
    return blocks;
}

std::int64_t LibraryAllocations::liveOnHeap() const {
    return withHeap([](Heap& heap) { return std::ssize(heap.blocks); });
}

void LibraryAllocations::failNthOnHeap(std::int64_t n, std::int64_t length) {
    withHeap([&](Heap& heap) {
        heap.firstFailure = heap.requests + n;
        heap.failures = n > 0 ? length : 0;
    });
}

bool LibraryAllocations::heapHasFailed() const {
    return withHeap([](Heap& heap) { return heap.failures > 0 && heap.requests >= heap.firstFailure; });
}

} // namespace zu::test
