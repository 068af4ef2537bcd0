#pragma once

#include "zu/hox/Noncopyable.h"
#include "zu/hox/StringBase.h"

#include <cstddef>
#include <cstdint>

namespace zu::hox::osdep {

/// Owns one file descriptor of the C run-time. An operation that fails, or finds the file closed, returns -1.
class BinaryFile : Noncopyable {
public:
    /// One of the first three, with any of the others.
    using Mode = std::uint32_t;
    static constexpr Mode readOnly = 0x1;
    static constexpr Mode writeOnly = 0x2;
    static constexpr Mode readWrite = 0x4;
    static constexpr Mode truncate = 0x8;
    static constexpr Mode create = 0x10;

    enum class Origin { Begin = 0, Current = 1, End = 2 };

    BinaryFile() = default;
    ~BinaryFile() { close(); }

    /// Returns 0, or -1 with `errno` set. A file that is open stays so, and gives `EINVAL`.
    std::int32_t tryOpen(const WString& path, Mode mode) noexcept;
    /// Raises `PosixError` where `tryOpen` fails.
    void open(const WString& path, Mode mode);
    void close() noexcept;
    bool isOpen() const noexcept { return descriptor_ != failed; }

    /// Returns the new position.
    std::int32_t seek(std::int32_t offset, Origin origin) noexcept;

    /// Both return the number of bytes, and raise `OutOfRange` for a size beyond 32 bits.
    std::int32_t read(void* buffer, std::size_t size);
    std::int32_t write(const void* buffer, std::size_t size);

private:
    static constexpr std::int32_t failed = -1;

    std::int32_t descriptor_ = failed;
};

} // namespace zu::hox::osdep
