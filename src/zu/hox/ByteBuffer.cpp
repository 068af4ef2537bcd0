#include "zu/hox/ByteBuffer.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/RefPtr.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/osdep/AtomicInt32.h"

#include <functional>
#include <new>

#include <objbase.h>

namespace zu::hox {
namespace {

/// A tenth more than is needed and at least 128 bytes, where that still fits a size.
std::uint32_t withSpareRoom(std::uint32_t needed) noexcept {
    constexpr std::uint32_t leastSpare = 128;
    const std::uint64_t generous = std::uint64_t{needed} + std::max(leastSpare, needed / 10);
    return std::in_range<std::uint32_t>(generous) ? static_cast<std::uint32_t>(generous) : needed;
}

IMalloc* obtainTaskAllocator() noexcept {
    IMalloc* allocator = nullptr;
    return SUCCEEDED(CoGetMalloc(MEMCTX_TASK, &allocator)) ? allocator : nullptr;
}

/// The interface of the task allocator, through which every header and block is had, so that any module may free them.
/// Null only where the system would not give it.
IMalloc* taskAllocator() noexcept {
    static const RefPtr<IMalloc> allocator = RefPtr<IMalloc>::adopt(obtainTaskAllocator());
    return allocator.get();
}

// Asked for while the library loads, and released as it unloads: unlike the library's other process-wide objects, it
// is not left to its first use.
[[maybe_unused]] IMalloc* const allocatorAtLoad = taskAllocator();

/// Leaves `block` as it was when it throws `std::bad_alloc`.
void* reallocateBlock(void* block, std::size_t size) {
    IMalloc* const allocator = taskAllocator();
    void* const moved = allocator ? allocator->Realloc(block, size) : nullptr;
    if (!moved) throw std::bad_alloc();
    return moved;
}

void freeBlock(void* block) noexcept {
    if (block) taskAllocator()->Free(block);
}

} // namespace

struct ByteBuffer::Header {
    static void* operator new(std::size_t size) { return reallocateBlock(nullptr, size); }
    static void operator delete(void* block) noexcept { freeBlock(block); }
    ~Header() { freeBlock(data); }

    osdep::AtomicInt32 refCount{1};
    std::uint8_t* data = nullptr;
    std::uint32_t capacity = 0;
    std::uint8_t* end = nullptr;
};

ByteBuffer::ByteBuffer(const ByteBuffer& other) noexcept : header_(other.header_) {
    if (header_) header_->refCount.increment();
}

const std::uint8_t* ByteBuffer::data() const noexcept {
    return header_ ? header_->data : nullptr;
}

std::uint32_t ByteBuffer::size() const noexcept {
    return header_ ? static_cast<std::uint32_t>(header_->end - header_->data) : 0;
}

std::uint32_t ByteBuffer::capacity() const noexcept {
    return header_ ? header_->capacity : 0;
}

void ByteBuffer::append(ByteView bytes) {
    if (bytes.empty()) return;
    const auto count = NumericCast<std::uint32_t>(bytes.size());
    const std::uint32_t needed = (SafeSize(size()) + count).value();

    // A second handle keeps a source inside this buffer alive while the bytes move.
    const bool isOwn = std::less_equal<>()(data(), bytes.data()) && std::less<>()(bytes.data(), data() + size());
    const ByteBuffer source = isOwn ? *this : ByteBuffer();
    makeUnshared();
    if (needed > capacity()) reallocate(withSpareRoom(needed));
    header_->end = copyBytes(bytes, header_->end);
}

std::span<std::uint8_t> ByteBuffer::grow(std::uint32_t count) {
    const std::uint32_t needed = (SafeSize(size()) + count).value();
    makeUnshared();
    if (needed > capacity()) reallocate(needed);
    return {std::exchange(header_->end, header_->end + count), count};
}

void ByteBuffer::truncate(std::uint32_t count) {
    if (count > size()) raise(exception::OutOfRange());
    if (count == 0) return;
    makeUnshared();
    header_->end -= count;
}

void ByteBuffer::release() noexcept {
    Header* const header = std::exchange(header_, nullptr);
    if (header && header->refCount.decrement() == 0) delete header;
}

/// Afterwards there is a header, and it is this handle's alone.
void ByteBuffer::makeUnshared() {
    if (header_ && !header_->refCount.greaterThan(1)) return;
    ByteBuffer own;
    own.header_ = new Header;
    copyBytes(view(), own.grow(size()).data());
    std::swap(header_, own.header_);
}

void ByteBuffer::reallocate(std::uint32_t capacity) {
    const std::uint32_t kept = size();
    header_->data = static_cast<std::uint8_t*>(reallocateBlock(header_->data, capacity));
    header_->capacity = capacity;
    header_->end = header_->data + kept;
}

} // namespace zu::hox
