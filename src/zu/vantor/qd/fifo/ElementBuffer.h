#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/hox/ScopedPtr.h"
#include "zu/hox/fd/TypeCode.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

namespace zu::vantor::qd {

/// What one element of a host FIFO of waveforms looks like: raw records of a head and packed samples.
struct ElementLayout {
    hox::fd::TypeCode sampleType;
    /// The records of one element, which is an array of waveforms. 0 is a single waveform, whose record ends with its
    /// last sample.
    std::uint32_t depth;
    std::uint32_t valuesPerRecord;

    /// The size of the largest element. Raises `OutOfRange`.
    std::uint32_t bufferBytes() const;
};

/// Room for one such element, and its conversion to and from the stack's values. It belongs to one thread at a time.
class ElementBuffer {
public:
    /// Nothing when there is no memory for it. Raises `OutOfRange`.
    static std::optional<ElementBuffer> allocate(const ElementLayout& layout);

    std::span<std::uint8_t> room() noexcept { return {bytes_.get(), size_}; }

    /// Makes `value` the element and returns it: cut to what fits and, in an array, filled up with zeros. Nothing for a
    /// value of another type or shape; malformed flex data raises `SyntaxError`.
    std::optional<std::span<std::uint8_t>> store(const VarData& value);

    /// The value of an element that takes the first `size` bytes of the room; what an array lacks is zero. Raises
    /// `InvalidArgument` when it is shorter than a head, or its samples are not numbers.
    VarData load(std::uint32_t size);

private:
    ElementBuffer(const ElementLayout& layout, std::uint32_t size) noexcept;

    ElementLayout layout_;
    std::uint32_t size_;
    hox::Owned<std::uint8_t*, std::free> bytes_;
};

} // namespace zu::vantor::qd
