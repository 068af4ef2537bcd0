#include "standins/stack/varuved/FlexConversion.h"

#include "zu/hox/AbsTime.h"
#include "zu/hox/NestingLimit.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/fd/Descriptor.h"

#include <string>
#include <vector>

namespace zu::standins::varuved {
namespace {

using namespace zu::hox;
using fd::TypeCode;
using Kind = VarData::Kind;
using Tag = VarData::Tag;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t lengthFieldSize = sizeof(std::uint32_t);

[[noreturn]] void refuse() {
    raise(exception::UnableToConvert());
}

/// The elements of an array are padded to an even size unless they are scalars.
bool isPacked(ByteView descriptor) {
    ByteReader type = fd::reader(fd::skipPrefixes(descriptor));
    return fd::isScalar(fd::readCode(type));
}

void append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class... Values>
Bytes bytesOf(Values... values) {
    Bytes bytes;
    (append(bytes, std::bit_cast<std::array<std::uint8_t, sizeof values>>(values)), ...);
    return bytes;
}

void appendPadded(Bytes& out, ByteView bytes) {
    append(out, bytes);
    if (bytes.size() % 2 != 0) out.push_back(0);
}

/// Behind a length field that counts itself.
void appendSized(Bytes& out, ByteView bytes) {
    append(out, bytesOf(NumericCast<std::uint32_t>(lengthFieldSize + bytes.size())));
    append(out, bytes);
}

template <class T>
Bytes writeNumber(double number) {
    if constexpr (std::integral<T>) return bytesOf(floatToInteger<T>(number));
    return bytesOf(static_cast<T>(number));
}

struct NumberType {
    Tag tag;
    TypeCode code;
    Bytes (*write)(double);
    double (*read)(ByteReader&);
};

template <class T>
constexpr NumberType numberType(Tag tag, TypeCode code) {
    return {tag, code, writeNumber<T>, [](ByteReader& in) { return static_cast<double>(in.read<T>()); }};
}

constexpr NumberType numberTypes[] = {
    numberType<double>(Tag::Double, TypeCode::Float64),
    numberType<std::int8_t>(Tag::Int8, TypeCode::Int8),
    numberType<std::int16_t>(Tag::Int16, TypeCode::Int16),
    numberType<std::int32_t>(Tag::Int32, TypeCode::Int32),
    numberType<std::uint8_t>(Tag::UInt8, TypeCode::UInt8),
    numberType<std::uint16_t>(Tag::UInt16, TypeCode::UInt16),
    numberType<std::uint32_t>(Tag::UInt32, TypeCode::UInt32),
    numberType<float>(Tag::Float, TypeCode::Float32),
    numberType<std::uint32_t>(Tag::BitField, TypeCode::UInt32),
};

template <class Field>
const NumberType& numberTypeWith(Field NumberType::*field, Field wanted) {
    const auto* const found = std::ranges::find(numberTypes, wanted, field);
    if (found == std::end(numberTypes)) refuse();
    return *found;
}

/// A value on its way into flex data. The data is not yet padded.
struct Flat {
    Bytes descriptor;
    Bytes data = {};

    /// The descriptor and the padded data, behind a length that counts itself.
    Bytes serialized() const {
        Bytes contents = descriptor, result;
        appendPadded(contents, data);
        appendSized(result, contents);
        return result;
    }
};

Flat flatten(const VarData& value);

Flat flattenText(const VarData& value) {
    const String text = value.convertedTo(Kind::AnsiString).getAnsiString();
    Flat flat{bytesOf(TypeCode::Text), bytesOf(text.length())};
    append(flat.data, asBytes(text.view()));
    return flat;
}

Flat flattenFlex(const FlexData& flex) {
    if (flex.empty()) return flatten({});
    const ByteView data = fd::reader(flex.data()).take(fd::dataSize(flex.typeEntry(), flex.data()));
    return {{flex.bytes().data() + lengthFieldSize, data.data()}, {data.begin(), data.end()}};
}

Flat flattenVector(const VarData& vector) {
    std::vector<Flat> elements;
    for (const VarData& element : vector.elements()) elements.push_back(flatten(element));
    const bool isUniform = std::ranges::all_of(elements, [&](const Flat& element) {
        return element.descriptor == elements.front().descriptor && !element.data.empty();
    });
    if (!isUniform) {
        for (Flat& element : elements) element = {bytesOf(TypeCode::Nested), element.serialized()};
    }

    const Bytes elementType = elements.empty() ? bytesOf(TypeCode::Float64) : elements.front().descriptor;
    Flat flat{bytesOf(TypeCode::Array, std::uint16_t{1}), bytesOf(vector.size())};
    appendSized(flat.descriptor, elementType);
    const auto add = isPacked(elementType) ? append : appendPadded;
    for (const Flat& element : elements) add(flat.data, element.data);
    return flat;
}

Bytes namePrefix(const VarData& key) {
    Flat name = flattenText(key);
    appendPadded(name.descriptor, name.data);
    Bytes prefix = bytesOf(TypeCode::AttributeName);
    appendSized(prefix, name.descriptor);
    return prefix;
}

Flat flattenDictionary(const VarData& dictionary) {
    Flat flat{bytesOf(TypeCode::Cluster, NumericCast<std::uint16_t>(dictionary.size()))};
    for (const auto& [key, value] : dictionary) {
        const Flat element = flatten(value);
        Bytes descriptor = namePrefix(key);
        append(descriptor, element.descriptor);
        appendSized(flat.descriptor, descriptor);
        appendPadded(flat.data, element.data);
    }
    return flat;
}

Flat flatten(const VarData& value) {
    switch (value.kind()) {
    case Kind::Undefined:
    case Kind::Null: return {bytesOf(TypeCode::Null)};
    case Kind::Boolean: return {bytesOf(TypeCode::Boolean), bytesOf(value.toBool())};
    case Kind::Number: {
        const NumberType& type = numberTypeWith(&NumberType::tag, value.tag());
        return {bytesOf(type.code), type.write(value.toDouble())};
    }
    case Kind::AnsiString:
    case Kind::WideString:
    case Kind::Raw: return flattenText(value);
    case Kind::Time: return {bytesOf(TypeCode::TimeStamp), bytesOf(*value.getTime())};
    case Kind::Vector: return flattenVector(value);
    case Kind::Dictionary: return flattenDictionary(value);
    case Kind::HostVariant: return flatten(value.toPlainValue());
    case Kind::Flex: return flattenFlex(value.getFlexData());
    default: refuse();
    }
}

/// Reads the values at one depth.
struct PlainReader {
    bool wideText;
    std::uint32_t depth = 0;

    VarData whole(const FlexData& flex) const {
        ByteReader data = fd::reader(flex.data());
        return flex.empty() ? VarData() : value(flex.typeEntry(), data);
    }

    VarData value(ByteView descriptor, ByteReader& data) const {
        if (depth > maxNestingDepth) raise(exception::SyntaxError());
        const PlainReader inner{wideText, depth + 1};
        ByteReader type = fd::reader(fd::skipPrefixes(descriptor));
        switch (const TypeCode code = fd::readCode(type)) {
        case TypeCode::Placeholder: data.take(fd::typeSize(code)); [[fallthrough]];
        case TypeCode::Null: return {};
        case TypeCode::Boolean: return data.read<std::uint8_t>() != 0;
        case TypeCode::Text: return text(data);
        case TypeCode::Text16: return text16(data);
        case TypeCode::TimeStamp: return time(data);
        case TypeCode::Array: return inner.array(type, data);
        case TypeCode::Cluster: return inner.cluster(type, data);
        case TypeCode::Nested: return inner.whole(nested(data));
        default:
            const NumberType& number = numberTypeWith(&NumberType::code, code);
            return {number.read(data), number.tag};
        }
    }

    static FlexData nested(ByteReader& data) {
        FlexData flex;
        flex.readFrom(data);
        return flex;
    }

    static VarData time(ByteReader& data) {
        const std::array words{data.read<std::uint64_t>(), data.read<std::uint64_t>()};
        return VarData(std::bit_cast<AbsTime>(words));
    }

    static VarData text16(ByteReader& data) {
        std::wstring units;
        for (auto left = data.read<std::uint32_t>(); left != 0; --left) units.push_back(data.read<wchar_t>());
        return std::wstring_view(units);
    }

    VarData text(ByteReader& data) const {
        const VarData narrow = asText(data.take(data.read<std::uint32_t>()));
        return wideText ? narrow.convertedTo(Kind::WideString) : narrow;
    }

    VarData padded(ByteView descriptor, ByteReader& data) const {
        const std::size_t before = data.remaining();
        VarData element = value(descriptor, data);
        data.take((before - data.remaining()) % 2);
        return element;
    }

    VarData array(ByteReader& type, ByteReader& data) const {
        if (type.read<std::uint16_t>() != 1) refuse();
        const ByteView elementType = fd::takeRecord(type).rest();
        const auto read = isPacked(elementType) ? &PlainReader::value : &PlainReader::padded;
        VarData vector;
        for (std::uint32_t index = 0, count = data.read<std::uint32_t>(); index != count; ++index) {
            const std::size_t before = data.remaining();
            vector.setElement(index, (this->*read)(elementType, data));
            // Nothing would bound the count of elements that take no data.
            if (data.remaining() == before) refuse();
        }
        if (vector.isNull()) refuse();
        return vector;
    }

    VarData name(ByteView descriptor) const {
        ByteReader prefix = fd::reader(descriptor);
        if (fd::readCode(prefix) != TypeCode::AttributeName) refuse();
        ByteReader name = fd::takeRecord(prefix);
        if (fd::readCode(name) != TypeCode::Text) refuse();
        return text(name);
    }

    VarData cluster(ByteReader& type, ByteReader& data) const {
        VarData dictionary = VarData::makeDictionary();
        for (auto left = type.read<std::uint16_t>(); left != 0; --left) {
            const ByteView descriptor = fd::takeRecord(type).rest();
            const VarData key = name(descriptor);
            if (dictionary.hasEntry(key)) refuse();
            dictionary.setEntry(key, padded(descriptor, data));
        }
        return dictionary;
    }
};

} // namespace

FlexData toFlexData(const VarData& value) {
    return FlexData(flatten(value).serialized());
}

VarData toPlainValue(const FlexData& flex, bool wideText) {
    return PlainReader{wideText}.whole(flex);
}

} // namespace zu::standins::varuved
