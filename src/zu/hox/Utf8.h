#pragma once

#include "zu/hox/ByteCursor.h"

#include <cstdint>
#include <span>
#include <string_view>

// The UTF-8 of stored wide strings. Each UTF-16 unit is coded on its own, in one to three bytes: a surrogate pair is
// two sequences, and a four-byte sequence is malformed. Malformed or cut-off input raises `InvalidSequence`.

namespace zu::hox {

/// What `wideToUtf8Char` returns when the sequence does not fit.
inline constexpr std::uint32_t noRoomForSequence = 0xFFFFFFFE;

/// Decodes the sequence that `bytes` starts with and returns its length. With `countOnly`, leaves `unit` alone.
std::uint32_t utf8ToWideChar(wchar_t& unit, ByteView bytes, bool countOnly = false);

/// The number of units that `bytes` decodes to.
std::uint32_t utf8WideLength(ByteView bytes);

/// Returns the number of units written. Raises `InvalidArgument` for a null `out`, `BufferOverflow` for a short one.
std::uint32_t utf8ToWide(ByteView bytes, std::span<wchar_t> out);

/// Encodes one unit and returns the length of its sequence. With `countOnly`, leaves `out` alone.
std::uint32_t wideToUtf8Char(std::span<std::uint8_t> out, wchar_t unit, bool countOnly = false) noexcept;

/// The encoded length of as much of `text` as fits in `limit` bytes.
std::uint32_t wideUtf8Length(std::wstring_view text, std::uint32_t limit) noexcept;

/// Returns the number of bytes written. Raises `InvalidArgument` for a null `out`, `BufferOverflow` for a short one.
std::uint32_t wideToUtf8(std::wstring_view text, std::span<std::uint8_t> out);

} // namespace zu::hox
