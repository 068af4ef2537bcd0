#pragma once

#include "zu/hox/ByteCursor.h"

#include <cstdint>
#include <span>
#include <utility>

namespace zu::hox {

/// A growable run of bytes on the task allocator. Copies share the bytes until one of them writes; each handle belongs
/// to one thread. An operation that throws (`std::bad_alloc`, `OutOfRange`) leaves the bytes as they were.
class ByteBuffer {
public:
    ByteBuffer() noexcept = default;
    explicit ByteBuffer(ByteView bytes) : ByteBuffer() { append(bytes); }
    ByteBuffer(const ByteBuffer& other) noexcept;
    ByteBuffer(ByteBuffer&& other) noexcept : header_(std::exchange(other.header_, nullptr)) {}
    ~ByteBuffer() { release(); }

    ByteBuffer& operator=(ByteBuffer other) noexcept {
        std::swap(header_, other.header_);
        return *this;
    }

    const std::uint8_t* data() const noexcept;
    std::uint32_t size() const noexcept;
    std::uint32_t capacity() const noexcept;
    ByteView view() const noexcept { return {data(), size()}; }

    /// Leaves some room to spare when it has to grow. `bytes` may be the buffer's own.
    void append(ByteView bytes);

    /// Adds `count` bytes, and no room to spare, and returns them for the caller to write.
    std::span<std::uint8_t> grow(std::uint32_t count);

    /// Drops the last `count` bytes; more than there are raises `OutOfRange`.
    void truncate(std::uint32_t count);

    /// Lets go of the bytes and becomes empty.
    void release() noexcept;

private:
    struct Header;

    void makeUnshared();
    void reallocate(std::uint32_t capacity);

    Header* header_ = nullptr;
};

/// Appends the byte form of `object`, which has `serializedSize()` and `serialize(ByteWriter&)`.
/// Raises `BufferOverflow` when the buffer cannot become that long.
template <class Serializable>
void SerializeToBuffer(const Serializable& object, ByteBuffer& buffer) {
    const std::uint32_t size = object.serializedSize();
    if (!std::in_range<std::uint32_t>(std::uint64_t{buffer.size()} + size)) raise(exception::BufferOverflow());
    ByteWriter out(buffer.grow(size));
    object.serialize(out);
}

} // namespace zu::hox
