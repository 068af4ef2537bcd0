#include "standins/host/Memory.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace zu::standins::host {
namespace {

constexpr std::uint8_t cleared = 0;
constexpr std::uint8_t garbage = 0xCD;
constexpr std::uint8_t guard = 0xFD;
constexpr std::size_t guardSize = 16;

/// As unforgiving as a memory manager may be: every resize moves the bytes, and new ones are garbage unless cleared.
class Block {
public:
    Block(std::size_t size, std::uint8_t fill) { resize(size, fill); }
    ~Block() { checkGuard(); }

    std::uint8_t** handle() { return &master_; }

    void resize(std::size_t size, std::uint8_t fill) {
        checkGuard();
        Bytes moved(size + guardSize, guard);
        std::fill_n(moved.begin(), size, fill);
        std::copy_n(bytes_.begin(), std::min(size, size_), moved.begin());
        std::ranges::fill(bytes_, garbage);
        bytes_ = std::move(moved);
        master_ = bytes_.data();
        size_ = size;
    }

private:
    void checkGuard() const {
        if (std::any_of(bytes_.begin() + size_, bytes_.end(), [](auto byte) { return byte != guard; })) noteMisuse();
    }

    std::uint8_t* master_ = nullptr;
    std::size_t size_ = 0;
    Bytes bytes_;
};

using Blocks = std::unordered_map<const void*, std::unique_ptr<Block>>;

std::atomic<std::int64_t> misuseCount;
std::mutex mutex;
Blocks handles;
Blocks pointers;
std::int64_t allocations = 0;
std::int64_t firstFailure = 0;
std::int64_t failureCount = 0;

QdError misuse() {
    noteMisuse();
    return argumentError;
}

void* newHandle(std::size_t size, std::uint8_t fill) {
    auto block = std::make_unique<Block>(size, fill);
    void* const handle = block->handle();
    const std::scoped_lock lock(mutex);
    handles.emplace(handle, std::move(block));
    return handle;
}

QdError resizeHandle(void* handle, std::size_t size, std::uint8_t fill) {
    if (!mayAllocate()) return outOfMemory;
    const std::scoped_lock lock(mutex);
    const auto found = handles.find(handle);
    if (found == handles.end()) return misuse();
    found->second->resize(size, fill);
    return noError;
}

QdError disposeFrom(Blocks& blocks, const void* address) {
    const std::scoped_lock lock(mutex);
    return blocks.erase(address) != 0 ? noError : misuse();
}

} // namespace

bool mayAllocate() {
    const std::scoped_lock lock(mutex);
    ++allocations;
    return allocations < firstFailure || allocations - firstFailure >= failureCount;
}

void noteMisuse() {
    ++misuseCount;
}

void* newClearedHandle(std::size_t size) {
    return newHandle(size, cleared);
}

std::uint8_t* newPointer(std::span<const std::uint8_t> contents) {
    auto block = std::make_unique<Block>(contents.size(), garbage);
    std::uint8_t* const pointer = *block->handle();
    std::ranges::copy(contents, pointer);
    const std::scoped_lock lock(mutex);
    pointers.emplace(pointer, std::move(block));
    return pointer;
}

std::int64_t liveHandles() {
    const std::scoped_lock lock(mutex);
    return std::ssize(handles) + std::ssize(pointers);
}

std::int64_t misuses() {
    return misuseCount;
}

void failNthAllocation(std::int64_t n, std::int64_t length) {
    const std::scoped_lock lock(mutex);
    allocations = 0;
    firstFailure = n;
    failureCount = n > 0 ? length : 0;
}

bool allocationHasFailed() {
    const std::scoped_lock lock(mutex);
    return failureCount > 0 && allocations >= firstFailure;
}

} // namespace zu::standins::host

using namespace zu::standins::host;

void* DSNewHandle(std::uint64_t size) {
    return mayAllocate() ? newHandle(size, garbage) : nullptr;
}

void* DSNewHClr(std::uint64_t size) {
    return mayAllocate() ? newHandle(size, cleared) : nullptr;
}

QdError DSSetHandleSize(void* handle, std::uint64_t size) {
    return resizeHandle(handle, size, garbage);
}

QdError DSSetHSzClr(void* handle, std::uint64_t size) {
    return resizeHandle(handle, size, cleared);
}

QdError DSDisposeHandle(void* handle) {
    return disposeFrom(handles, handle);
}

QdError DSDisposePtr(void* pointer) {
    return disposeFrom(pointers, pointer);
}

QdError NumericArrayResize(std::int32_t elementType, std::int32_t dimensions, LStrHandle* handle, std::uint64_t count) {
    if (elementType != static_cast<std::int32_t>(QdTypeCode::U8) || dimensions != 1) return argumentError;
    const std::uint64_t size = offsetof(LStr, bytes) + count;
    if (*handle) return DSSetHandleSize(*handle, size);
    *handle = static_cast<LStrHandle>(DSNewHandle(size));
    return *handle ? noError : outOfMemory;
}
