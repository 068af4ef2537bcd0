#pragma once

#include "zu/hox/ByteCursor.h"
#include "zu/hox/fd/TypeCode.h"

#include <cstdint>
#include <span>

namespace zu::hox {

/// One self-describing value, or nothing. Its single buffer is also its byte form: a u32 total size, a descriptor (see
/// fd/Descriptor.h) and the data. The buffer is on the task allocator, so the object may cross into another module.
///
/// Only the extent of the descriptor is checked on the way in; an accessor that finds the contents cut short or
/// malformed raises `SyntaxError`. Asking for a kind of value that is not held raises `InvalidArgument`. An operation
/// that throws leaves the object as it was, `readFrom` excepted, and a source may lie inside the object's own buffer.
///
/// Waveforms come and go as raw records: t0 and dt (`fd::waveformHeadSize` bytes), then the packed samples.
class FlexData {
public:
    FlexData() noexcept = default;
    /// As `deserialize`.
    explicit FlexData(ByteView serialized);
    explicit FlexData(std::int64_t value) : FlexData() { setInt64(value); }
    explicit FlexData(std::uint64_t value) : FlexData() { setUInt64(value); }

    FlexData(const FlexData& other);
    FlexData(FlexData&& other) noexcept { swap(other); }
    ~FlexData();

    FlexData& operator=(FlexData other) noexcept {
        swap(other);
        return *this;
    }

    void swap(FlexData& other) noexcept;
    void clear() noexcept { *this = FlexData(); }

    bool empty() const noexcept { return buffer_ == nullptr; }
    std::uint32_t size() const noexcept { return static_cast<std::uint32_t>(bufferEnd_ - buffer_); }

    /// The whole buffer, the type entry without its prefixes, and the data. All are empty for an empty object.
    ByteView bytes() const noexcept { return {buffer_, bufferEnd_}; }
    ByteView typeEntry() const noexcept { return {type_, data_}; }
    ByteView data() const noexcept { return {data_, dataSize_}; }

    /// An empty object is written as a total of 0. Too little room is a `BufferOverflow`.
    std::uint32_t serializedSize() const noexcept { return empty() ? sizeof(std::uint32_t) : size(); }
    void serialize(ByteWriter& out) const;

    /// Takes the value that `serialized` starts with, padded to an even size; a null view gives an empty object.
    /// Throws `DeserializationError` when the range is shorter than the total, or the total than the descriptor.
    void deserialize(ByteView serialized) { *this = FlexData(serialized); }

    /// As `deserialize`, and steps over the value and its padding. A failure leaves the object empty.
    void readFrom(ByteReader& in);

    /// `None` when empty.
    fd::TypeCode typeCode() const noexcept;

    /// Of an array; a cluster counts as one dimension.
    std::uint32_t dimensionCount() const;

    /// These three keep the prefix entries of the value that they replace.
    void setInt64(std::int64_t value);
    void setUInt64(std::uint64_t value);
    /// Wraps the value that `serialized` starts with, or a placeholder if that is empty.
    void makeNested(ByteView serialized);

    /// Of an integer or a float, converted as by `fd::convertArray`.
    std::int64_t toInt64() const;
    std::uint64_t toUInt64() const;

    bool isWaveform() const noexcept;
    bool isWaveformArray() const;
    /// Of a waveform or an array of them.
    fd::TypeCode waveformElementType() const;
    /// The number of samples that a waveform declares.
    std::uint32_t waveformLength() const;

    /// Both raise `InvalidArgument` for samples that are not numbers, `OutOfRange` for a value of 4 GB, and
    /// `SyntaxError` for records that hold less than the counts say.
    void setWaveform(fd::TypeCode elementCode, std::uint32_t sampleCount, ByteView record,
                     const FlexData* attributes = nullptr);
    void setWaveformArray(std::uint32_t waveformCount, fd::TypeCode elementCode, std::uint32_t samplesPerWaveform,
                          ByteView records);

    /// Copies out the head and at most `capacity` samples, leaves the rest of `record` alone, and returns the number
    /// of samples copied. A record too short for them raises `SyntaxError`.
    std::uint32_t getWaveform(std::uint32_t capacity, std::span<std::uint8_t> record,
                              FlexData* attributes = nullptr) const;

    /// The same for at most `maxCount` waveforms, into consecutive records of `capacity` samples each. Returns the
    /// number of waveforms copied.
    std::uint32_t getWaveformArray(std::uint32_t maxCount, std::uint32_t capacity,
                                   std::span<std::uint8_t> records) const;

private:
    /// The sizes of the three stretches that follow the total.
    struct Layout {
        std::uint32_t prefixes;
        std::uint32_t typeEntry;
        std::uint32_t data;
    };

    /// Allocates, and writes the total and the padding. The caller writes the rest through `contents`.
    explicit FlexData(Layout layout);
    ByteWriter contents() noexcept;

    void retype(fd::TypeCode code, ByteView value);
    void setInteger(fd::TypeCode code, std::uint64_t bits);
    std::uint64_t toInteger(fd::TypeCode resultCode) const;

    std::uint8_t* buffer_ = nullptr;
    std::uint8_t* bufferEnd_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::uint8_t* type_ = nullptr;
    std::uint32_t dataSize_ = 0;
};

static_assert(sizeof(FlexData) == 40);

} // namespace zu::hox
