#include "zu/hox/fd/Waveform.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/fd/Descriptor.h"

#include <algorithm>

namespace zu::hox::fd {
namespace {

constexpr std::uint8_t entryBeforeElementCode[] = {
    0x01, 0x08, 0x05, 0x00,                                                // a cluster of five
    0x06, 0x00, 0x00, 0x00, 0x04, 0x05,                                    // t0
    0x06, 0x00, 0x00, 0x00, 0x02, 0x04,                                    // dt
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00 // a one-dimensional array of ...
};

constexpr std::uint8_t entryAfterElementCode[] = {
    0x1A, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, // the error cluster:
    0x06, 0x00, 0x00, 0x00, 0x02, 0x01,             //   status
    0x06, 0x00, 0x00, 0x00, 0x00, 0x03,             //   code
    0x06, 0x00, 0x00, 0x00, 0x00, 0x09,             //   source
    0x06, 0x00, 0x00, 0x00, 0x02, 0x09              // the attributes
};

static_assert(sizeof entryBeforeElementCode + sizeof(TypeCode) + sizeof entryAfterElementCode ==
              waveformDescriptorSize);

constexpr std::uint8_t attributeBeforeKind[] = {
    0x02, 0x40, 0x32, 0x00, 0x00, 0x00,            // an attribute
    0x03, 0x40, 0x12, 0x00, 0x00, 0x00,            // its name:
    0x00, 0x09, 0x07, 0x00, 0x00, 0x00,            //   a text of seven
    '_',  'Z',  'U',  '_',  'M',  'D',  'T', 0x00, //   characters
    0x01, 0x08, 0x02, 0x00,                        // its type, a cluster of
    0x06, 0x00, 0x00, 0x00, 0x00, 0x09,            //   a text
    0x06, 0x00, 0x00, 0x00, 0x00, 0x02,            //   and a 16-bit integer
    0x03, 0x00, 0x00, 0x00, 'M',  'D',  'T', 0x00  // its value, up to the integer
};

static_assert(sizeof attributeBeforeKind + sizeof(std::uint16_t) == measurementAttributeSize);

struct Measurement {
    TypeCode elementCode;
    std::uint16_t kind;
};

constexpr Measurement measurements[] = {
    {TypeCode::Int8, 14},   {TypeCode::UInt8, 11},  {TypeCode::Int16, 2},   {TypeCode::UInt16, 12},
    {TypeCode::Int32, 15},  {TypeCode::UInt32, 13}, {TypeCode::Float32, 5}, {TypeCode::Int64, 19},
    {TypeCode::UInt64, 20}, {TypeCode::Float64, 3},
};

/// The padded status and the code, which the source text follows.
constexpr std::uint32_t errorStatusAndCodeSize = 6;
constexpr std::uint8_t noError[errorStatusAndCodeSize + sizeof(std::uint32_t)] = {};

constexpr std::uint8_t placeholder[] = {0x0A, 0x00, 0x00, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00};

ByteView orPlaceholder(ByteView attributes) {
    return attributes.empty() ? placeholderValue() : attributes;
}

std::uint32_t tailSize(ByteView attributes) {
    return NumericCast<std::uint32_t>(sizeof noError + orPlaceholder(attributes).size());
}

} // namespace

bool isValidWaveformElement(TypeCode code) noexcept {
    return code >= TypeCode::Int8 && code <= TypeCode::Int128 && code != TypeCode::Boolean &&
           code != TypeCode::Opaque16;
}

bool isWaveformDescriptor(ByteView entry) noexcept {
    if (entry.size() < waveformDescriptorSize) return false;
    ByteReader in = reader(entry);
    return std::ranges::equal(in.take(sizeof entryBeforeElementCode), entryBeforeElementCode) &&
           isValidWaveformElement(readCode(in)) &&
           std::ranges::equal(in.take(sizeof entryAfterElementCode), entryAfterElementCode);
}

TypeCode waveformElementCode(ByteView entry) {
    ByteReader in = reader(entry);
    in.take(sizeof entryBeforeElementCode);
    return readCode(in);
}

std::uint16_t measurementKind(TypeCode elementCode) noexcept {
    const auto found = std::ranges::find(measurements, elementCode, &Measurement::elementCode);
    return found == std::end(measurements) ? 0 : found->kind;
}

std::uint32_t writeMeasurementAttribute(TypeCode elementCode, ByteWriter& out) {
    serializeBytes(attributeBeforeKind, out);
    out.write<std::uint16_t>(measurementKind(elementCode));
    return measurementAttributeSize;
}

std::uint32_t writeWaveformDescriptor(TypeCode elementCode, ByteWriter& out) {
    serializeBytes(entryBeforeElementCode, out);
    writeCode(elementCode, out);
    serializeBytes(entryAfterElementCode, out);
    return waveformDescriptorSize;
}

std::uint32_t waveformDataSize(std::uint32_t sampleBytes, ByteView attributes) {
    return (SafeSize(waveformHeadSize) + sizeof(std::uint32_t) + even(sampleBytes) + tailSize(attributes)).value();
}

std::uint32_t writeWaveformTail(ByteWriter& out, ByteView attributes) {
    serializeBytes(noError, out);
    serializeBytes(orPlaceholder(attributes), out);
    return tailSize(attributes);
}

void skipErrorCluster(ByteReader& in) {
    in.take(errorStatusAndCodeSize);
    takePadded(in, in.read<std::uint32_t>());
}

ByteView placeholderValue() noexcept {
    return placeholder;
}

} // namespace zu::hox::fd
