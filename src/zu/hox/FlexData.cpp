/*
 * Builds, copies and edits a value held in one buffer, laid out as total, prefixes, type entry and
 * data. The constructor from a Layout allocates the buffer and sets the pointers into it, and its
 * callers then fill the stretches in order through contents. Setters that change the type or size
 * build a second object and swap it in, so a throw leaves the old value intact. Parsing finds only
 * where the type entry begins and ends, so accessors read the data through bounded readers.
 */
#include "zu/hox/FlexData.h"

#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"
#include "zu/hox/TaskMemory.h"
#include "zu/hox/fd/ConvertArray.h"
#include "zu/hox/fd/Descriptor.h"
#include "zu/hox/fd/Waveform.h"

#include <cstddef>
#include <utility>

namespace zu::hox {

using fd::TypeCode;

namespace {

constexpr std::uint32_t totalFieldSize = sizeof(std::uint32_t);

std::uint32_t distance(const std::uint8_t* first, const std::uint8_t* last) {
    return static_cast<std::uint32_t>(last - first);
}

// A null view counts as an empty value, but a view of one to three bytes throws.
std::uint32_t declaredTotal(ByteView serialized) {
    return serialized.data() ? ByteReader(serialized).read<std::uint32_t>() : 0;
}

} // namespace

FlexData::FlexData(Layout layout) {
    // Pins the member offsets, since the object itself may be passed to another module.
    static_assert(offsetof(FlexData, bufferEnd_) == 8 && offsetof(FlexData, data_) == 16 &&
                  offsetof(FlexData, type_) == 24 && offsetof(FlexData, dataSize_) == 32);

    // The sum is checked for overflow and then padded to an even size. Stretches of 0, 2 and 9
    // bytes make 4 + 11 = 15, so the total is 16 and dataSize_ is 10, padding included.
    const std::uint32_t total =
        fd::even((SafeSize(totalFieldSize) + layout.prefixes + layout.typeEntry + layout.data).value());
    buffer_ = static_cast<std::uint8_t*>(taskMemAlloc(total));
    bufferEnd_ = buffer_ + total;
    type_ = buffer_ + totalFieldSize + layout.prefixes;
    data_ = type_ + layout.typeEntry;
    dataSize_ = distance(data_, bufferEnd_);

    ByteWriter({buffer_, bufferEnd_}).write<std::uint32_t>(total);
    std::fill(data_ + layout.data, bufferEnd_, 0);
}

FlexData::FlexData(ByteView serialized) : FlexData() {
    const std::uint32_t total = declaredTotal(serialized);
    if (total == 0) return;

    // Limits all further reading to the declared total, so a total larger than the input fails
    // here, and one smaller than its own field fails on the next line.
    ByteReader in = ByteReader(serialized).takeReader(total);
    in.take(totalFieldSize);
    const ByteView source = in.rest();
    const ByteView entry = fd::takeTypeEntry(in);

    *this = FlexData(Layout{.prefixes = distance(source.data(), entry.data()),
                            .typeEntry = NumericCast<std::uint32_t>(entry.size()),
                            .data = NumericCast<std::uint32_t>(in.remaining())});
    // Prefixes, type entry and data are contiguous in the source too, so one copy fills all three.
    // The new total is already written and may be one more than the source's, if that was odd.
    ByteWriter out = contents();
    serializeBytes(source, out);
}

// Goes through the parser, which sets the pointers for the new buffer. An empty object gives a
// null view and so an empty copy.
FlexData::FlexData(const FlexData& other) : FlexData(other.bytes()) {}

FlexData::~FlexData() {
    taskMemFree(buffer_);
}

void FlexData::swap(FlexData& other) noexcept {
    std::swap(buffer_, other.buffer_);
    std::swap(bufferEnd_, other.bufferEnd_);
    std::swap(data_, other.data_);
    std::swap(type_, other.type_);
    std::swap(dataSize_, other.dataSize_);
}

// Starts after the total, at the prefixes. The object must have a buffer.
ByteWriter FlexData::contents() noexcept {
    return fd::writer({buffer_ + totalFieldSize, bufferEnd_});
}

void FlexData::serialize(ByteWriter& out) const {
    if (empty()) {
        out.write<std::uint32_t>(0);
    } else {
        serializeBytes(bytes(), out);
    }
}

void FlexData::readFrom(ByteReader& in) {
    // The old buffer outlives the read, since `in` may point into it.
    const FlexData previous = std::move(*this);
    FlexData value(in.rest());
    // Even an empty value takes up its total field, so at least four bytes are stepped over.
    fd::takePadded(in, std::max(declaredTotal(in.rest()), totalFieldSize));
    swap(value);
}

TypeCode FlexData::typeCode() const noexcept {
    ByteReader in = fd::reader(typeEntry());
    return empty() ? TypeCode::None : fd::readCode(in);
}

std::uint32_t FlexData::dimensionCount() const {
    if (typeCode() == TypeCode::Cluster) return 1;
    if (typeCode() != TypeCode::Array) raise(exception::InvalidArgument());
    return fd::reader(typeEntry().subspan(sizeof(TypeCode))).read<std::uint16_t>();
}

// The value may lie in this object's own buffer, which stays alive until the swap at the end.
void FlexData::retype(TypeCode code, ByteView value) {
    const ByteView prefixes = empty() ? ByteView() : ByteView(buffer_ + totalFieldSize, type_);
    FlexData result(Layout{.prefixes = NumericCast<std::uint32_t>(prefixes.size()),
                           .typeEntry = sizeof(TypeCode),
                           .data = NumericCast<std::uint32_t>(value.size())});
    ByteWriter out = result.contents();
    serializeBytes(prefixes, out);
    fd::writeCode(code, out);
    serializeBytes(value, out);
    swap(result);
}

void FlexData::setInteger(TypeCode code, std::uint64_t bits) {
    // Overwrites in place when the type already matches and eight bytes are there. A parsed value
    // can hold fewer, and is then rebuilt.
    if (typeCode() != code || dataSize_ < sizeof bits) retype(code, std::array<std::uint8_t, sizeof bits>{});
    fd::writer({data_, dataSize_}).write<std::uint64_t>(bits);
}

void FlexData::setInt64(std::int64_t value) {
    setInteger(TypeCode::Int64, static_cast<std::uint64_t>(value));
}

void FlexData::setUInt64(std::uint64_t value) {
    setInteger(TypeCode::UInt64, value);
}

void FlexData::makeNested(ByteView serialized) {
    // Parsing into a separate object drops whatever follows the value and pads it to an even size.
    const FlexData inner = serialized.empty() ? FlexData() : FlexData(serialized);
    retype(TypeCode::Nested, inner.empty() ? fd::placeholderValue() : inner.bytes());
}

std::uint64_t FlexData::toInteger(TypeCode resultCode) const {
    const TypeCode code = typeCode();
    if (!fd::isNumber(code)) raise(exception::InvalidArgument());
    // The take fails if the data is shorter than one element. The result code must name a type of
    // at most eight bytes, since the conversion writes straight into bits.
    const ByteView value = fd::reader(data()).take(fd::typeSize(code));
    std::uint64_t bits = 0;
    fd::convertArray(1, code, fd::Order::FlexData, value.data(), resultCode, fd::Order::FlexData, &bits);
    return bits;
}

std::int64_t FlexData::toInt64() const {
    return static_cast<std::int64_t>(toInteger(TypeCode::Int64));
}

std::uint64_t FlexData::toUInt64() const {
    return toInteger(TypeCode::UInt64);
}

} // namespace zu::hox
