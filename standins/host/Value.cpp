#include "standins/host/Value.h"

#include "zu/hox/fd/ConvertArray.h"
#include "zu/hox/fd/Descriptor.h"
#include "zu/hox/fd/Waveform.h"

#include <array>
#include <stdexcept>

namespace zu::standins::host {
namespace {

namespace fd = hox::fd;

constexpr std::size_t countSize = sizeof(std::uint32_t);

struct ScalarType {
    QdTypeCode host;
    TypeCode flex;
};

constexpr ScalarType scalarTypes[] = {
    {QdTypeCode::F64, TypeCode::Float64},     {QdTypeCode::F32, TypeCode::Float32},
    {QdTypeCode::Boolean, TypeCode::Boolean}, {QdTypeCode::I8, TypeCode::Int8},
    {QdTypeCode::I16, TypeCode::Int16},       {QdTypeCode::I32, TypeCode::Int32},
    {QdTypeCode::I64, TypeCode::Int64},       {QdTypeCode::U8, TypeCode::UInt8},
    {QdTypeCode::U16, TypeCode::UInt16},      {QdTypeCode::U32, TypeCode::UInt32},
    {QdTypeCode::U64, TypeCode::UInt64},
};

const ScalarType* findScalar(auto code, auto member) {
    const auto found = std::ranges::find(scalarTypes, code, member);
    return found != std::end(scalarTypes) ? found : nullptr;
}

const ScalarType* findScalar(QdTypeCode code) {
    return findScalar(code, &ScalarType::host);
}

TypeCode flexCodeOf(QdTypeCode code) {
    if (const ScalarType* scalar = findScalar(code)) return scalar->flex;
    throw std::logic_error("not a scalar type");
}

TypeCode codeAt(ByteView entry) {
    auto in = fd::reader(entry);
    return fd::readCode(in);
}

template <class T>
ByteView bytesOf(const T& value) {
    return {reinterpret_cast<const std::uint8_t*>(&value), sizeof value};
}

void append(Bytes& bytes, ByteView more) {
    std::ranges::copy(more, std::back_inserter(bytes));
}

/// The start of an array's entry, which for an array of scalars is all of it.
struct [[gnu::packed]] ArrayEntry {
    TypeCode code = TypeCode::Array;
    std::uint16_t dimensions = 1;
    std::uint32_t length = sizeof length + sizeof element;
    TypeCode element;
};

TypeInfo describe(ByteView entry) {
    const TypeCode code = codeAt(entry);
    if (const ScalarType* scalar = findScalar(code, &ScalarType::flex)) {
        return {.code = scalar->host, .elementSize = fd::typeSize(code)};
    }
    if (fd::isWaveformDescriptor(entry)) {
        return {QdTypeCode::Measurement, false, fd::waveformHeadSize, fd::typeSize(fd::waveformElementCode(entry))};
    }
    switch (code) {
    case TypeCode::Null:
    case TypeCode::Placeholder: return {};
    case TypeCode::Text: return {.code = QdTypeCode::String, .elementSize = sizeof(char)};
    case TypeCode::TimeStamp: return {.code = QdTypeCode::Measurement, .elementSize = fd::typeSize(code)};
    case TypeCode::Nested: return {.code = QdTypeCode::Variant};
    case TypeCode::Array: {
        TypeInfo element = describe(fd::arrayElementType(entry));
        element.isArray = true;
        return element;
    }
    default: return {.code = QdTypeCode::Cluster, .elementSize = fd::dataSize(entry)};
    }
}

bool isOneDimensional(ByteView arrayEntry) {
    return fd::reader(arrayEntry.subspan(offsetof(ArrayEntry, dimensions))).read<std::uint16_t>() == 1;
}

/// The conversion knows a boolean as a byte.
TypeCode numberCodeOf(QdTypeCode code) {
    return code == QdTypeCode::Boolean ? TypeCode::UInt8 : flexCodeOf(code);
}

} // namespace

Value& Value::operator=(const Value& other) {
    setFlex(other.flex());
    return *this;
}

void Value::clear() {
    setFlex(fd::placeholderValue());
}

void Value::reset() {
    Bytes empty(fd::dataSize(typeEntry()));
    if (flexCode_ == TypeCode::Nested) {
        empty.assign(fd::placeholderValue().begin(), fd::placeholderValue().end());
    } else if (fd::isWaveformDescriptor(typeEntry())) {
        empty.assign(fd::waveformDataSize(0), 0);
        auto tail = fd::writer(std::span(empty).subspan(fd::waveformHeadSize + countSize));
        fd::writeWaveformTail(tail);
    }
    assign(Bytes(descriptor_), empty);
}

void Value::setScalar(QdTypeCode type, const void* value) {
    if (type != type_.code || type_.isArray) {
        const TypeCode code = flexCodeOf(type);
        assign(bytesOf(code), Bytes(fd::typeSize(code)));
    }
    std::memcpy(data_.data(), value, data_.size());
}

void Value::setArray(QdTypeCode elementType, const void* elements, std::size_t count) {
    const TypeCode code = flexCodeOf(elementType);
    Bytes data;
    append(data, bytesOf(static_cast<std::uint32_t>(count)));
    append(data, {static_cast<const std::uint8_t*>(elements), count * fd::typeSize(code)});
    assign(bytesOf(ArrayEntry{.element = code}), data);
}

void Value::setString(LStrHandle text) {
    assign(bytesOf(TypeCode::Text), bytesOf(std::uint32_t{0}));
    if (text) dispose(std::exchange(text_, text));
}

bool Value::setFlex(ByteView flex) {
    try {
        const auto total = fd::reader(flex).read<std::uint32_t>();
        auto in = fd::reader(flex).takeReader(total);
        in.take(sizeof total);
        const ByteView descriptor = in.take(fd::descriptorSize(in.rest()));
        const ByteView entry = fd::skipPrefixes(descriptor);
        in.require(fd::dataSize(entry));
        assign(descriptor, in.take(fd::dataSize(entry, in.rest())));
        return true;
    } catch (const hox::exception::Exception&) {
        return false;
    }
}

Bytes Value::flex() const {
    Bytes flex(countSize);
    append(flex, descriptor_);
    if (length()) append(flex, bytesOf(*length()));
    append(flex, contents());
    flex.resize(fd::even(static_cast<std::uint32_t>(flex.size())));
    fd::writer(flex).write<std::uint32_t>(static_cast<std::uint32_t>(flex.size()));
    return flex;
}

bool Value::convertFrom(const Value& source) {
    if (std::ranges::equal(typeEntry(), source.typeEntry())) {
        if (findScalar(type_.code) && !type_.isArray) {
            data_ = source.data_;
        } else {
            *this = source;
        }
        return true;
    }
    const auto holdsNumbers = [](const Value& value) {
        return findScalar(value.type_.code) && value.type_.isArray == value.isVector_;
    };
    if (!holdsNumbers(*this) || !holdsNumbers(source) || isVector_ != source.isVector_) return false;

    const std::uint32_t count = isVector_ ? *source.length() : 1;
    if (isVector_) {
        data_.resize(countSize + std::size_t{count} * type_.elementSize);
        *length() = count;
    }
    fd::convertArray(count, numberCodeOf(source.type_.code), fd::Order::FlexData, source.contents().data(),
                     numberCodeOf(type_.code), fd::Order::FlexData, contents().data());
    return true;
}

std::uint32_t* Value::length() const {
    if (text_) return reinterpret_cast<std::uint32_t*>(&(*text_)->count);
    return isVector_ ? reinterpret_cast<std::uint32_t*>(data_.data()) : nullptr;
}

std::span<std::uint8_t> Value::contents() const {
    if (text_) return {(*text_)->bytes, *length()};
    return isVector_ ? std::span(data_).subspan(countSize, std::size_t{*length()} * type_.elementSize) : data_;
}

void Value::assign(ByteView descriptor, ByteView data) {
    const ByteView entry = fd::skipPrefixes(descriptor);
    type_ = describe(entry);
    flexCode_ = codeAt(entry);
    isVector_ = type_.isArray && findScalar(type_.code) && isOneDimensional(entry);
    descriptor_.assign(descriptor.begin(), descriptor.end());
    dispose(std::exchange(text_, nullptr));
    if (flexCode_ == TypeCode::Text) {
        text_ = newString(hox::asText(data.subspan(countSize)));
    } else {
        data_.assign(data.begin(), data.end());
    }
}

ByteView Value::typeEntry() const {
    return fd::skipPrefixes(descriptor_);
}

} // namespace zu::standins::host
