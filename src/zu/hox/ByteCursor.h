#pragma once

#include "zu/hox/exception/Exception.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// The bounded cursors through which every byte form is read and written. A step that does not fit throws before it
// touches a byte, and leaves the cursor where it was.

namespace zu::hox {

using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) noexcept {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) noexcept {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Copies in one block, where GCC's `std::ranges::copy` would go byte by byte. Returns the end of the copy.
inline std::uint8_t* copyBytes(ByteView source, std::uint8_t* destination) noexcept {
    return std::copy(source.begin(), source.end(), destination);
}

/// A type for which every bit pattern is a value.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

static_assert(std::endian::native == std::endian::little);

/// Reads from bytes that somebody else owns. A copy reads ahead without moving the original.
class ByteReader {
public:
    /// Throws a format's own error for input that ends too soon. It never returns.
    using ShortInputHandler = void (*)();

    /// By default, input that ends too soon is a `DeserializationError` without a location.
    explicit ByteReader(ByteView bytes, ShortInputHandler onShortInput = throwDeserializationError) noexcept
        : rest_(bytes), onShortInput_(onShortInput) {}

    ByteView rest() const noexcept { return rest_; }
    std::size_t remaining() const noexcept { return rest_.size(); }
    bool atEnd() const noexcept { return rest_.empty(); }

    /// Fails unless `count` more bytes are there. Call it before allocating for a count that the input declares.
    void require(std::size_t count) const {
        if (count > rest_.size()) onShortInput_();
    }

    ByteView take(std::size_t count) {
        require(count);
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    /// Takes the next `count` bytes as a reader of their own, which fails in the same way.
    ByteReader takeReader(std::size_t count) { return ByteReader(take(count), onShortInput_); }

    template <Number T, std::endian order = std::endian::little>
    T read() {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::ranges::copy(take(sizeof(T)), bytes.begin());
        if constexpr (order == std::endian::big) std::ranges::reverse(bytes);
        return std::bit_cast<T>(bytes);
    }

private:
    [[noreturn]] static void throwDeserializationError() { throw exception::DeserializationError(); }

    ByteView rest_;
    ShortInputHandler onShortInput_;
};

/// Writes into room that somebody else owns.
class ByteWriter {
public:
    /// Throws a format's own error for running out of room. It never returns.
    using NoRoomHandler = void (*)();

    /// By default, running out of room is a `BufferOverflow` without a location.
    explicit ByteWriter(std::span<std::uint8_t> room, NoRoomHandler onNoRoom = throwBufferOverflow) noexcept
        : rest_(room), onNoRoom_(onNoRoom) {}

    std::size_t remaining() const noexcept { return rest_.size(); }

    void require(std::size_t count) const {
        if (count > rest_.size()) onNoRoom_();
    }

    /// Steps over the next `count` bytes, which the caller fills.
    std::span<std::uint8_t> take(std::size_t count) {
        require(count);
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    /// The width is part of the format, so the caller always names it.
    template <Number T, std::endian order = std::endian::little>
    void write(std::type_identity_t<T> value) {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        if constexpr (order == std::endian::big) std::ranges::reverse(bytes);
        std::ranges::copy(bytes, take(sizeof(T)).begin());
    }

private:
    [[noreturn]] static void throwBufferOverflow() { throw exception::BufferOverflow(); }

    std::span<std::uint8_t> rest_;
    NoRoomHandler onNoRoom_;
};

inline void serializeBytes(ByteView source, ByteWriter& out) {
    copyBytes(source, out.take(source.size()).data());
}

inline void serializeU64(std::uint64_t value, ByteWriter& out) {
    out.write<std::uint64_t>(value);
}

} // namespace zu::hox
