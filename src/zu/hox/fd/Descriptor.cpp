#include "zu/hox/fd/Descriptor.h"

#include "zu/hox/NestingLimit.h"
#include "zu/hox/SafeInteger.h"

#include <bit>
#include <optional>
#include <utility>

namespace zu::hox::fd {
namespace {

constexpr std::uint32_t lengthFieldSize = sizeof(std::uint32_t);

constexpr std::uint16_t prefixMask = 0xE000;
constexpr std::uint16_t prefixWithPayload = 0x4000;
constexpr std::uint16_t barePrefix = 0x8000;
constexpr std::uint16_t familyMask = 0xFF00;

constexpr std::uint32_t nestedFixedSize = 8;
constexpr std::uint32_t sizedValueFixedSize = 6;
constexpr std::uint32_t shortTextListHeadSize = 4;
constexpr std::uint64_t largestUnitTextSize = 0xFFFFFFFB;

constexpr std::uint32_t fixedPointEntrySize = 10;
constexpr int fixedPointRangeRecords = 3;
constexpr std::uint32_t largestWordLength = 32768;

[[noreturn]] void malformed() {
    raise(exception::SyntaxError());
}

/// Sizes are worked out in 64 bits, where no step can wrap, and narrowed here.
std::uint32_t representable(std::uint64_t size) {
    if (!std::in_range<std::uint32_t>(size)) raise(exception::SyntaxError());
    return static_cast<std::uint32_t>(size);
}

std::uint16_t bitsOf(TypeCode code, std::uint16_t mask) {
    return static_cast<std::uint16_t>(code) & mask;
}

TypeCode familyOf(TypeCode code) {
    return TypeCode{bitsOf(code, familyMask)};
}

TypeCode peekCode(ByteReader in) {
    return readCode(in);
}

/// Reads the six bytes with which both a fixed-point entry and its range records end.
std::uint32_t readWordBytes(ByteReader& in) {
    constexpr std::uint32_t bitsPerByte = 8;
    const std::uint32_t bits = in.read<std::uint16_t>();
    if (bits > largestWordLength) raise(exception::SyntaxError());
    in.take(sizeof(std::uint32_t));
    return std::bit_ceil(std::max(bits, bitsPerByte)) / bitsPerByte;
}

void skipRangeRecords(ByteReader& in) {
    for (int i = 0; i < fixedPointRangeRecords; ++i) {
        in.take(sizeof(std::uint16_t));
        in.take(even(readWordBytes(in)));
    }
}

void skipEntry(ByteReader& in) {
    const TypeCode code = readCode(in);
    const std::uint16_t prefixKind = bitsOf(code, prefixMask);
    if (prefixKind == prefixWithPayload) {
        takeRecord(in);
    } else if (prefixKind != 0 && prefixKind != barePrefix) {
        raise(exception::SyntaxError());
    } else if (code == TypeCode::Array) {
        in.take(sizeof(std::uint16_t));
        takeRecord(in);
    } else if (code == TypeCode::Cluster) {
        for (auto count = in.read<std::uint16_t>(); count > 0; --count) takeRecord(in);
    } else if (code == TypeCode::FixedPoint || code == TypeCode::FixedPointWithRange) {
        in.take(fixedPointEntrySize - sizeof(TypeCode));
        if (code == TypeCode::FixedPointWithRange) skipRangeRecords(in);
    }
}

ByteView takeEntry(ByteReader& in) {
    const ByteView start = in.rest();
    skipEntry(in);
    return start.first(start.size() - in.remaining());
}

void skipPrefixEntries(ByteReader& in) {
    while (bitsOf(peekCode(in), prefixMask) != 0) skipEntry(in);
}

/// The type entry of the next element of an array or a cluster.
ByteView takeElementType(ByteReader& entry) {
    return skipPrefixes(takeRecord(entry).rest());
}

/// The data of a value, or nothing when only the fixed part of its type is asked for.
using Data = std::optional<ByteView>;

std::uint32_t measure(ByteView typeEntry, Data data, std::uint32_t depth);

/// Adds up the elements of a container, each padded to even.
class ElementWalk {
public:
    ElementWalk(Data data, std::uint32_t containerDepth) : rest_(data), depth_(containerDepth + 1) {}

    /// Returns the size of the element. Only a further one makes it necessary that it lies within the data.
    std::uint32_t add(ByteView typeEntry) {
        if (rest_) {
            if (lastSize_ > rest_->size()) raise(exception::SyntaxError());
            rest_ = rest_->subspan(lastSize_);
        }
        lastSize_ = even(measure(typeEntry, rest_, depth_));
        total_ = representable(std::uint64_t{total_} + lastSize_);
        return lastSize_;
    }

    std::uint64_t total() const { return total_; }

private:
    Data rest_;
    std::uint32_t depth_;
    std::uint32_t lastSize_ = 0;
    std::uint32_t total_ = 0;
};

std::uint64_t arraySize(ByteReader entry, Data data, std::uint32_t depth) {
    const std::uint32_t dimensions = entry.read<std::uint16_t>();
    const std::uint64_t headSize = dimensions * lengthFieldSize;
    if (!data) return headSize;

    ByteReader in = reader(*data);
    std::uint64_t count = 1;
    for (std::uint32_t i = 0; i < dimensions; ++i) count = representable(count * in.read<std::uint32_t>());
    if (count == 0) return headSize;

    const ByteView element = takeElementType(entry);
    if (const TypeCode code = peekCode(reader(element)); isScalar(code)) return headSize + count * typeSize(code);

    // After an element that takes no bytes, all the others would be measured at the same place.
    ElementWalk elements(in.rest(), depth);
    while (count > 0 && elements.add(element) != 0) --count;
    return headSize + elements.total();
}

std::uint64_t clusterSize(ByteReader entry, Data data, std::uint32_t depth) {
    ElementWalk elements(data, depth);
    for (auto count = entry.read<std::uint16_t>(); count > 0; --count) elements.add(takeElementType(entry));
    return elements.total();
}

std::uint32_t fixedPointSize(ByteReader entry) {
    entry.take(sizeof(std::uint8_t));
    const bool hasFlagByte = entry.read<std::uint8_t>() != 0;
    return even(readWordBytes(entry) + (hasFlagByte ? 1 : 0));
}

std::uint64_t shortTextListSize(ByteReader data) {
    const std::size_t available = data.remaining();
    data.take(sizeof(std::uint16_t));
    for (auto count = data.read<std::uint16_t>(); count > 0; --count) data.take(data.read<std::uint8_t>());
    return available - data.remaining();
}

std::uint64_t unitTextSize(ByteReader data, std::uint64_t unitSize) {
    const std::uint64_t size = lengthFieldSize + unitSize * data.read<std::uint32_t>();
    if (size > largestUnitTextSize) raise(exception::SyntaxError());
    return size;
}

/// The size of a value whose type is its code alone.
std::uint64_t simpleSize(TypeCode code, ByteReader data) {
    if (code == TypeCode::Nested || code == TypeCode::SizedValue) return data.read<std::uint32_t>();
    if (code == TypeCode::ShortTextList) return shortTextListSize(data);
    switch (familyOf(code)) {
    case TypeCode::Text: return std::uint64_t{lengthFieldSize} + data.read<std::uint32_t>();
    case TypeCode::Text16: return unitTextSize(data, sizeof(std::uint16_t));
    case TypeCode::Text32: return unitTextSize(data, sizeof(std::uint32_t));
    default: return typeSize(code);
    }
}

std::uint32_t measure(ByteView typeEntry, Data data, std::uint32_t depth) {
    if (depth > maxNestingDepth) raise(exception::SyntaxError());
    if (data && data->empty()) return 0;

    ByteReader entry = reader(typeEntry);
    switch (const TypeCode code = readCode(entry)) {
    case TypeCode::Array: return representable(arraySize(entry, data, depth));
    case TypeCode::Cluster: return representable(clusterSize(entry, data, depth));
    case TypeCode::FixedPoint:
    case TypeCode::FixedPointWithRange: return fixedPointSize(entry);
    default: return data ? representable(simpleSize(code, reader(*data))) : typeSize(code);
    }
}

} // namespace

ByteReader reader(ByteView bytes) noexcept {
    return ByteReader(bytes, malformed);
}

ByteWriter writer(std::span<std::uint8_t> room) noexcept {
    return ByteWriter(room, malformed);
}

std::uint32_t even(std::uint32_t size) {
    return (SafeSize(size) + size % 2).value();
}

ByteView takePadded(ByteReader& in, std::size_t size) {
    const ByteView taken = in.take(size);
    if (!in.atEnd()) in.take(size % 2);
    return taken;
}

// Walking inside the result keeps entries from overlapping, so that the work is bounded by the bytes.
ByteReader takeRecord(ByteReader& in) {
    const auto length = in.read<std::uint32_t>();
    if (length < lengthFieldSize) raise(exception::SyntaxError());
    return in.takeReader(length - lengthFieldSize);
}

ByteView takeTypeEntry(ByteReader& in) {
    skipPrefixEntries(in);
    return takeEntry(in);
}

std::uint32_t entrySize(ByteView entry) {
    ByteReader in = reader(entry);
    return representable(takeEntry(in).size());
}

ByteView skipPrefixes(ByteView descriptor) {
    ByteReader in = reader(descriptor);
    skipPrefixEntries(in);
    return in.rest();
}

ByteView firstTypeDescriptor(ByteView serialized) {
    ByteReader in = reader(serialized);
    in.take(lengthFieldSize);
    return skipPrefixes(in.rest());
}

std::uint32_t descriptorSize(ByteView descriptor) {
    ByteReader in = reader(descriptor);
    takeTypeEntry(in);
    return representable(descriptor.size() - in.remaining());
}

ByteView arrayElementType(ByteView arrayEntry) {
    ByteReader in = reader(arrayEntry);
    in.take(sizeof(TypeCode) + sizeof(std::uint16_t));
    return takeElementType(in);
}

std::uint32_t dataSize(ByteView typeEntry, ByteView data) {
    return measure(typeEntry, data, 0);
}

std::uint32_t dataSize(ByteView typeEntry) {
    return measure(typeEntry, std::nullopt, 0);
}

std::uint32_t typeSize(TypeCode code) noexcept {
    if (isScalar(code)) {
        // Family 0 has no data, family 1 one byte, and each further one twice as many.
        const unsigned family = bitsOf(code, familyMask) >> std::countr_zero(familyMask);
        return (1u << family) / 2;
    }
    if (code == TypeCode::Nested) return nestedFixedSize;
    if (code == TypeCode::SizedValue) return sizedValueFixedSize;
    if (code == TypeCode::ShortTextList) return shortTextListHeadSize;
    const TypeCode family = familyOf(code);
    return family == TypeCode::Text || family == TypeCode::Text16 || family == TypeCode::Text32 ? lengthFieldSize : 0;
}

} // namespace zu::hox::fd
