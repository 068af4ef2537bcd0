/*
 * Converts single waveforms and arrays of them between flex data and one block of raw bytes that
 * is used again for each element. The layout given to allocate fixes the block's size for good.
 * store fills the block and returns the part in use, while load reads what its caller has put
 * there through room(). Both work on the same memory, so a span from store holds its element only
 * until the next use.
 */
#include "zu/vantor/qd/fifo/ElementBuffer.h"

#include "zu/hox/FlexData.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/fd/Descriptor.h"
#include "zu/hox/fd/Waveform.h"

#include <algorithm>

namespace zu::vantor::qd {

namespace fd = hox::fd;

std::uint32_t ElementLayout::bufferBytes() const {
    // A depth of 0 counts as one record here: 10 samples of 8 bytes need a head and 80 bytes, and
    // a depth of 3 needs three times that.
    const hox::SafeSize record = hox::SafeSize(fd::typeSize(sampleType)) * valuesPerRecord + fd::waveformHeadSize;
    return (record * std::max(depth, 1U)).value();
}

ElementBuffer::ElementBuffer(const ElementLayout& layout, std::uint32_t size) noexcept
    : layout_(layout), size_(size), bytes_(static_cast<std::uint8_t*>(std::calloc(size, 1))) {}

std::optional<ElementBuffer> ElementBuffer::allocate(const ElementLayout& layout) {
    ElementBuffer buffer(layout, layout.bufferBytes());
    if (!buffer.bytes_) return std::nullopt;
    return buffer;
}

std::optional<std::span<std::uint8_t>> ElementBuffer::store(const VarData& value) {
    if (value.kind() != VarData::Kind::Flex) return std::nullopt;
    const hox::FlexData& flex = value.getFlexData();
    const bool hasShape = layout_.depth == 0 ? flex.isWaveform() : flex.isWaveformArray();
    if (!hasShape || flex.waveformElementType() != layout_.sampleType) return std::nullopt;

    if (layout_.depth == 0) {
        const std::uint32_t samples = flex.getWaveform(layout_.valuesPerRecord, room());
        // Only the samples really copied count, so a short waveform gives a short element.
        return room().first(fd::waveformHeadSize + samples * fd::typeSize(layout_.sampleType));
    }
    // An array always goes whole, and what this one does not fill must not be the samples of the one before.
    std::ranges::fill(room(), 0);
    flex.getWaveformArray(layout_.depth, layout_.valuesPerRecord, room());
    return room();
}

VarData ElementBuffer::load(std::uint32_t size) {
    // Without the first test the unsigned subtraction below would wrap round to a huge sample
    // count. The caller keeps size within the room.
    if (size < fd::waveformHeadSize || !fd::isValidWaveformElement(layout_.sampleType)) {
        raise(hox::exception::InvalidArgument());
    }
    hox::FlexData flex;
    if (layout_.depth == 0) {
        // The division drops an incomplete last sample: 10 bytes after the head make 2 samples of
        // 4 bytes.
        flex.setWaveform(layout_.sampleType, (size - fd::waveformHeadSize) / fd::typeSize(layout_.sampleType), room());
    } else {
        std::ranges::fill(room().subspan(size), 0);
        flex.setWaveformArray(layout_.depth, layout_.sampleType, layout_.valuesPerRecord, room());
    }
    return VarData(flex);
}

} // namespace zu::vantor::qd
