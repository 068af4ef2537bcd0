#pragma once

#include "zu/hox/ByteCursor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The frame that all byte forms of this layer share: the record's total size, then a word of flags that says which
// fields follow. A later writer may add fields at the end, which a reader passes over.

namespace zu::security::record {

inline constexpr std::uint32_t wordSize = sizeof(std::uint32_t);
inline constexpr std::uint32_t headerSize = 2 * wordSize;

/// A sum of sizes as a size field holds it: one that would overflow stops growing.
constexpr std::uint32_t clampSize(std::uint64_t size) noexcept {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
}

constexpr std::uint32_t flagIf(bool condition, std::uint32_t flag) noexcept {
    return condition ? flag : 0;
}

inline void writeHeader(hox::ByteWriter& out, std::uint32_t size, std::uint32_t flags) {
    out.write<std::uint32_t>(size);
    out.write<std::uint32_t>(flags);
}

struct Body {
    std::uint32_t flags;
    /// Ends where the record ends, so that no field is taken from beyond the declared size.
    hox::ByteReader fields;

    bool has(std::uint32_t flag) const noexcept { return (flags & flag) != 0; }
};

/// Steps over one whole record. A size that lies beyond the input or within the header is a `DeserializationError`.
inline Body take(hox::ByteReader& in) {
    hox::ByteReader whole = in.takeReader(hox::ByteReader(in).read<std::uint32_t>());
    whole.take(wordSize);
    const auto flags = whole.read<std::uint32_t>();
    return {flags, whole};
}

} // namespace zu::security::record
