#include "orlix/bxstatic/VarDataToQDVariant.h"

#include "orlix/bxstatic/QDVariantFormat.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/SafeInteger.h"

namespace VarDataToQDVariant {
namespace {

using namespace zu::hox;
using namespace orlix::qdvariant;
using exception::UnableToConvert;
using Kind = VarData::Kind;

/// The length and the type, with which every record starts.
constexpr std::uint32_t headWords = 2;
constexpr std::uint32_t stringWords = 2;
constexpr std::uint32_t arrayWords = 3;
constexpr std::uint32_t countBytes = sizeof(std::uint32_t);

[[noreturn]] void noRoom() {
    raise(exception::BufferOverflow());
}

QdTypeCode typeOfNumber(VarData::Tag tag) {
    using enum VarData::Tag;
    switch (tag) {
    case Double: return QdTypeCode::F64;
    case Int8: return QdTypeCode::I8;
    case Int16: return QdTypeCode::I16;
    case Int32: return QdTypeCode::I32;
    case UInt8: return QdTypeCode::U8;
    case UInt16: return QdTypeCode::U16;
    case UInt32:
    case BitField: return QdTypeCode::U32;
    case Float: return QdTypeCode::F32;
    }
    raise(UnableToConvert());
}

QdTypeCode typeOf(const VarData& value) {
    switch (value.kind()) {
    case Kind::Null: return QdTypeCode::Void;
    case Kind::Boolean: return QdTypeCode::Boolean;
    case Kind::Number: return typeOfNumber(value.tag());
    case Kind::AnsiString:
    case Kind::WideString:
    case Kind::Raw: return QdTypeCode::String;
    case Kind::Time: return QdTypeCode::Measurement;
    case Kind::Vector:
        // Without an element there is nothing to take the element's type from.
        if (value.size() == 0) raise(UnableToConvert());
        return QdTypeCode::Array;
    default: raise(UnableToConvert());
    }
}

bool haveSameRecord(const VarData& a, const VarData& b) {
    const QdTypeCode type = typeOf(a);
    return type == typeOf(b) && (type != QdTypeCode::Array || haveSameRecord(a.getElement(0), b.getElement(0)));
}

std::uint32_t recordWords(const VarData& value, std::string_view name) {
    if (name.size() > longestName) raise(UnableToConvert());
    std::uint32_t words = headWords + (name.empty() ? 0 : nameWords(static_cast<std::uint32_t>(name.size())));
    const QdTypeCode type = typeOf(value);
    if (type == QdTypeCode::String) words += stringWords;
    if (type == QdTypeCode::Array) words += arrayWords + recordWords(value.getElement(0), {});
    return words;
}

SafeSize dataBytes(const VarData& value);

SafeSize arrayBytes(const VarData& vector) {
    const Kind elementKind = vector.getElement(0).kind();
    SafeSize bytes = countBytes;
    for (const VarData& element : vector.elements()) {
        if (element.kind() != elementKind) raise(UnableToConvert());
        bytes += dataBytes(element);
    }
    return bytes;
}

SafeSize dataBytes(const VarData& value) {
    switch (typeOf(value)) {
    case QdTypeCode::Boolean:
    case QdTypeCode::I8:
    case QdTypeCode::U8: return sizeof(std::uint8_t);
    case QdTypeCode::I16:
    case QdTypeCode::U16: return sizeof(std::uint16_t);
    case QdTypeCode::I32:
    case QdTypeCode::U32: return sizeof(std::uint32_t);
    case QdTypeCode::F32: return sizeof(float);
    case QdTypeCode::F64: return sizeof(double);
    case QdTypeCode::Measurement: return sizeof(AbsTime);
    case QdTypeCode::String: return SafeSize(countBytes) + value.convertedTo(Kind::AnsiString).size();
    case QdTypeCode::Array: return arrayBytes(value);
    default: return 0;
    }
}

void writeName(std::string_view name, ByteWriter& out) {
    std::array<std::uint8_t, nameWords(longestName) * sizeof(std::uint16_t)> counted{};
    ByteWriter packer(counted);
    packer.write<std::uint8_t>(static_cast<std::uint8_t>(name.size()));
    serializeBytes(asBytes(name), packer);

    ByteReader words(counted);
    for (std::uint32_t count = nameWords(counted.front()); count > 0; --count) {
        out.write<std::uint16_t>(words.read<std::uint16_t, std::endian::big>());
    }
}

void writeRecord(const VarData& value, std::string_view name, ByteWriter& out) {
    const QdTypeCode type = typeOf(value);
    out.write<std::uint16_t>(NumericCast<std::uint16_t>(recordWords(value, name) * sizeof(std::uint16_t)));
    out.write<std::uint16_t>(static_cast<std::uint16_t>(type) | (name.empty() ? 0 : nameFlag));
    if (type == QdTypeCode::Array) out.write<std::uint16_t>(vectorDimensions);
    if (type == QdTypeCode::Array || type == QdTypeCode::String) {
        out.write<std::uint16_t>(variableSize);
        out.write<std::uint16_t>(variableSize);
    }
    if (type == QdTypeCode::Array) writeRecord(value.getElement(0), {}, out);
    if (!name.empty()) writeName(name, out);
}

template <Number T>
void write(std::type_identity_t<T> number, ByteWriter& out) {
    out.write<T, std::endian::big>(number);
}

template <std::integral T>
void writeTruncated(const VarData& number, ByteWriter& out) {
    write<T>(floatToInteger<T>(number.toDouble()), out);
}

void writeString(const VarData& value, ByteWriter& out) {
    const VarData narrow = value.convertedTo(Kind::AnsiString);
    const std::optional<std::string_view> text = narrow.getAnsiText();
    if (!text) raise(UnableToConvert());
    write<std::uint32_t>(NumericCast<std::uint32_t>(text->size()), out);
    serializeBytes(asBytes(*text), out);
}

void writeTime(const AbsTime& time, ByteWriter& out) {
    write<std::int64_t>(time.seconds, out);
    write<std::uint64_t>(time.fraction, out);
}

void writeData(const VarData& value, ByteWriter& out);

void writeArray(const VarData& vector, ByteWriter& out) {
    write<std::uint32_t>(vector.size(), out);
    const VarData first = vector.getElement(0);
    for (const VarData& element : vector.elements()) {
        if (!haveSameRecord(element, first)) raise(UnableToConvert());
        writeData(element, out);
    }
}

void writeData(const VarData& value, ByteWriter& out) {
    switch (typeOf(value)) {
    case QdTypeCode::Boolean: return write<std::uint8_t>(value.toBool(), out);
    case QdTypeCode::I8: return writeTruncated<std::int8_t>(value, out);
    case QdTypeCode::I16: return writeTruncated<std::int16_t>(value, out);
    case QdTypeCode::I32: return writeTruncated<std::int32_t>(value, out);
    case QdTypeCode::U8: return writeTruncated<std::uint8_t>(value, out);
    case QdTypeCode::U16: return writeTruncated<std::uint16_t>(value, out);
    case QdTypeCode::U32: return writeTruncated<std::uint32_t>(value, out);
    case QdTypeCode::F32: return write<float>(static_cast<float>(value.toDouble()), out);
    case QdTypeCode::F64: return write<double>(value.toDouble(), out);
    case QdTypeCode::Measurement: return writeTime(value.getTime().value(), out);
    case QdTypeCode::String: return writeString(value, out);
    case QdTypeCode::Array: return writeArray(value, out);
    default: return;
    }
}

} // namespace

Sizes measure(const VarData& value, std::string_view name) {
    return {recordWords(value, name), dataBytes(value).value()};
}

void flatten(const VarData& value, std::span<std::uint16_t> descriptor, std::span<std::uint8_t> data,
             std::string_view name) {
    ByteWriter words({reinterpret_cast<std::uint8_t*>(descriptor.data()), descriptor.size_bytes()}, noRoom);
    writeRecord(value, name, words);
    ByteWriter bytes(data, noRoom);
    writeData(value, bytes);
}

} // namespace VarDataToQDVariant
