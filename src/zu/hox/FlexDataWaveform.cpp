/*
 * Converts waveforms between raw records and the stored form, which adds a sample count, padding
 * to an even size, and a tail with an error cluster and attributes. Both setters work out the
 * sizes, take the input through a bounded reader, fill a new object and swap it in last. Both
 * getters run readWaveform over the data with one cursor for the input and one for the output.
 * That function stops at the attributes, which the caller must read or skip before the next
 * waveform.
 */
#include "zu/hox/FlexData.h"

#include "zu/hox/SafeInteger.h"
#include "zu/hox/fd/ConvertArray.h"
#include "zu/hox/fd/Descriptor.h"
#include "zu/hox/fd/Waveform.h"

#include <algorithm>

namespace zu::hox {

using fd::Order;
using fd::TypeCode;

namespace {

constexpr std::uint32_t countFieldSize = sizeof(std::uint32_t);
/// An array of waveforms is a list of them.
constexpr std::uint16_t waveformArrayDimensions = 1;

/// What the length field of the entry for an array of waveforms covers, and the whole entry.
constexpr std::uint32_t arrayElementRecordSize =
    sizeof(std::uint32_t) + fd::measurementAttributeSize + fd::waveformDescriptorSize;
constexpr std::uint32_t arrayEntrySize = sizeof(TypeCode) + sizeof(std::uint16_t) + arrayElementRecordSize;

/// The samples of one waveform that is about to be built.
struct Samples {
    // Rejects an element type that a waveform cannot hold, and a byte count that overflows 32
    // bits. The byte count leaves out the padding of the stored form.
    Samples(TypeCode elementCode, std::uint32_t sampleCount) : code(elementCode), count(sampleCount) {
        if (!fd::isValidWaveformElement(code)) raise(exception::InvalidArgument());
        bytes = (SafeSize(fd::typeSize(code)) * count).value();
    }

    // A raw record is just the head and the samples, with no count or padding. The sum is made in
    // size_t so that it cannot wrap at 32 bits.
    std::size_t recordSize() const { return std::size_t{fd::waveformHeadSize} + bytes; }

    TypeCode code;
    std::uint32_t count;
    std::uint32_t bytes;
};

// For a single waveform the attribute is the prefix and the descriptor the type entry. In an
// array, the two together form the element record inside the array's entry.
void writeDescriptor(TypeCode elementCode, ByteWriter& out) {
    fd::writeMeasurementAttribute(elementCode, out);
    fd::writeWaveformDescriptor(elementCode, out);
}

// Advances both cursors by exactly one waveform, so that setWaveformArray can call it in a loop.
void writeWaveform(const Samples& samples, ByteReader& record, ByteView attributes, ByteWriter& out) {
    serializeBytes(record.take(fd::waveformHeadSize), out);
    out.write<std::uint32_t>(samples.count);
    fd::convertArray(samples.count, samples.code, Order::RawRecord, record.take(samples.bytes).data(), samples.code,
                     Order::FlexData, out.take(samples.bytes).data());
    // Three one-byte samples, for example, are followed by one zero byte, which readWaveform steps
    // over with takePadded.
    if (samples.bytes % 2 != 0) out.write<std::uint8_t>(0);
    fd::writeWaveformTail(out, attributes);
}

/// Reads up to the attributes, and returns the number of samples copied.
std::uint32_t readWaveform(TypeCode code, ByteReader& in, std::uint32_t capacity, ByteWriter& record) {
    const std::size_t sampleSize = fd::typeSize(code);
    const ByteView head = in.take(fd::waveformHeadSize);
    const auto count = in.read<std::uint32_t>();
    // Takes all declared samples, even those beyond the capacity, because the cursor must end up
    // at the attributes.
    const ByteView samples = fd::takePadded(in, count * sampleSize);
    fd::skipErrorCluster(in);

    const std::uint32_t copied = std::min(count, capacity);
    // Checks the room for head and samples together, so a record that is too short is not left
    // half written. With 10 samples and a capacity of 4, it needs room for the head and 4 samples.
    record.require(head.size() + copied * sampleSize);
    serializeBytes(head, record);
    fd::convertArray(copied, code, Order::FlexData, samples.data(), code, Order::RawRecord,
                     record.take(copied * sampleSize).data());
    return copied;
}

void skipAttributes(ByteReader& in) {
    // An empty value declares a total of 0, and still takes the room of that field.
    fd::takePadded(in, std::max(ByteReader(in).read<std::uint32_t>(), countFieldSize));
}

} // namespace

bool FlexData::isWaveform() const noexcept {
    return fd::isWaveformDescriptor(typeEntry());
}

bool FlexData::isWaveformArray() const {
    // The type is tested first because dimensionCount raises for other kinds of value, where this
    // should just be false.
    return typeCode() == TypeCode::Array && dimensionCount() == waveformArrayDimensions &&
           fd::isWaveformDescriptor(fd::arrayElementType(typeEntry()));
}

TypeCode FlexData::waveformElementType() const {
    if (isWaveform()) return fd::waveformElementCode(typeEntry());
    if (!isWaveformArray()) raise(exception::InvalidArgument());
    return fd::waveformElementCode(fd::arrayElementType(typeEntry()));
}

std::uint32_t FlexData::waveformLength() const {
    if (!isWaveform()) raise(exception::InvalidArgument());
    // The sample count comes right after the head, where writeWaveform puts it.
    ByteReader in = fd::reader(data());
    in.take(fd::waveformHeadSize);
    return in.read<std::uint32_t>();
}

void FlexData::setWaveform(TypeCode elementCode, std::uint32_t sampleCount, ByteView record,
                           const FlexData* attributes) {
    const Samples samples(elementCode, sampleCount);
    const ByteView attributeBytes = attributes ? attributes->bytes() : ByteView();
    const Layout layout{.prefixes = fd::measurementAttributeSize,
                        .typeEntry = fd::waveformDescriptorSize,
                        .data = fd::waveformDataSize(samples.bytes, attributeBytes)};
    // Fails before anything is allocated if the record is shorter than the sample count requires.
    ByteReader in = fd::reader(record).takeReader(samples.recordSize());

    FlexData result(layout);
    ByteWriter out = result.contents();
    writeDescriptor(elementCode, out);
    writeWaveform(samples, in, attributeBytes, out);
    // Until here the object is unchanged, so a throw does no harm, and the record or the
    // attributes may come from this very object.
    swap(result);
}

void FlexData::setWaveformArray(std::uint32_t waveformCount, TypeCode elementCode, std::uint32_t samplesPerWaveform,
                                ByteView records) {
    const Samples samples(elementCode, samplesPerWaveform);
    // Each waveform is counted with its padding and tail but without attributes, and the leading
    // waveform count adds four bytes.
    const SafeSize size = SafeSize(waveformCount) * fd::waveformDataSize(samples.bytes) + countFieldSize;
    ByteReader in = fd::reader(records).takeReader(waveformCount * samples.recordSize());

    FlexData result(Layout{.prefixes = 0, .typeEntry = arrayEntrySize, .data = size.value()});
    ByteWriter out = result.contents();
    fd::writeCode(TypeCode::Array, out);
    out.write<std::uint16_t>(waveformArrayDimensions);
    out.write<std::uint32_t>(arrayElementRecordSize);
    writeDescriptor(elementCode, out);

    out.write<std::uint32_t>(waveformCount);
    // The raw records lie end to end, and both cursors move on with each call.
    for (std::uint32_t i = 0; i < waveformCount; ++i) writeWaveform(samples, in, {}, out);
    swap(result);
}

std::uint32_t FlexData::getWaveform(std::uint32_t capacity, std::span<std::uint8_t> record,
                                    FlexData* attributes) const {
    if (!isWaveform()) raise(exception::InvalidArgument());
    ByteReader in = fd::reader(data());
    ByteWriter out = fd::writer(record);
    const std::uint32_t copied = readWaveform(waveformElementType(), in, capacity, out);
    if (attributes) {
        // The input points into this object's buffer. Since readFrom keeps the old buffer until it
        // is done, the attributes may even replace this object.
        attributes->readFrom(in);
    } else {
        skipAttributes(in);
    }
    return copied;
}

std::uint32_t FlexData::getWaveformArray(std::uint32_t maxCount, std::uint32_t capacity,
                                         std::span<std::uint8_t> records) const {
    if (!isWaveformArray()) raise(exception::InvalidArgument());
    const TypeCode code = waveformElementType();
    ByteReader in = fd::reader(data());
    ByteWriter out = fd::writer(records);

    const std::uint32_t count = std::min(in.read<std::uint32_t>(), maxCount);
    std::size_t unusedSlots = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Skips the slots that the previous waveform left unused, without writing to them. Doing
        // so before the next record, and not after each, means that the last one needs room only
        // for the samples it has. With a capacity of 5 and two waveforms of 3 samples, the second
        // starts 2 slots further on, and the buffer may end 2 slots early.
        out.take(unusedSlots * fd::typeSize(code));
        unusedSlots = capacity - readWaveform(code, in, capacity, out);
        // The attributes are not returned, but must be stepped over to reach the next waveform.
        skipAttributes(in);
    }
    return count;
}

} // namespace zu::hox
