#include "orlix/bxstatic/QDVariantToVarData.h"

#include "orlix/bxstatic/QDVariantFormat.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/NestingLimit.h"

#include <climits>
#include <optional>
#include <string>

namespace {

using namespace zu::hox;
using namespace orlix::qdvariant;
using exception::SyntaxError;
using exception::UnableToConvert;
using Context = QDVariantContext;
using Tag = VarData::Tag;

/// How many values without data an input may hold beyond one for each of its bytes. An array of them costs the sender
/// nothing, whatever its count.
constexpr std::size_t unbackedValueAllowance = 4096;

[[noreturn]] void cutShort() {
    raise(SyntaxError());
}

/// A cursor over descriptor words, which are native at the top level and big-endian inside the data.
class Words {
public:
    Words(ByteReader in, std::endian order) : in_(in), order_(order) {}

    /// Takes a whole record from `in`, and returns what follows its length.
    static Words takeRecord(ByteReader& in, std::endian order) {
        const std::uint16_t length = read(in, order);
        if (length < sizeof length || length % sizeof length != 0) raise(SyntaxError());
        return {in.takeReader(length - sizeof length), order};
    }

    Words takeRecord() { return takeRecord(in_, order_); }
    std::uint16_t read() { return read(in_, order_); }

private:
    static std::uint16_t read(ByteReader& in, std::endian order) {
        return order == std::endian::big ? in.read<std::uint16_t, std::endian::big>() : in.read<std::uint16_t>();
    }

    ByteReader in_;
    std::endian order_;
};

std::string readName(Words& record) {
    std::string counted;
    do {
        const std::uint16_t word = record.read();
        counted += {static_cast<char>(word >> CHAR_BIT), static_cast<char>(word)};
    } while (counted.size() <= static_cast<std::uint8_t>(counted.front()));
    return counted.substr(1, static_cast<std::uint8_t>(counted.front()));
}

void requireVariableSize(Words& record) {
    const std::uint16_t high = record.read();
    const std::uint16_t low = record.read();
    if (high != variableSize || low != variableSize) raise(UnableToConvert());
}

struct Named {
    VarData value;
    std::optional<std::string> name;
};

/// Walks records and the data that they describe. `depth` is the number of containers around what is being read.
class Reader {
public:
    Reader(ByteView data, std::size_t descriptorBytes, bool wideText)
        : data_(data, cutShort), unbackedValuesLeft_(unbackedValueAllowance + descriptorBytes + data.size()),
          wideText_(wideText) {}

    Named walkRecord(Words record, Context context, std::uint32_t depth) {
        if (depth > maxNestingDepth) raise(SyntaxError());
        const std::uint16_t typeWord = record.read();
        const auto type = static_cast<QdTypeCode>(typeWord & typeCodeMask);
        const std::size_t dataBefore = data_.remaining();

        Named result{readValue(type, record, context, depth), {}};
        if (data_.remaining() == dataBefore && unbackedValuesLeft_-- == 0) raise(SyntaxError());
        if (typeWord & nameFlag) result.name = readName(record);
        return result;
    }

private:
    VarData readValue(QdTypeCode type, Words& record, Context context, std::uint32_t depth) {
        switch (type) {
        case QdTypeCode::Void: return {};
        case QdTypeCode::I8: return readScalar<std::int8_t>(Tag::Int8);
        case QdTypeCode::I16: return readScalar<std::int16_t>(Tag::Int16);
        case QdTypeCode::I32: return readScalar<std::int32_t>(Tag::Int32);
        case QdTypeCode::U8: return readScalar<std::uint8_t>(Tag::UInt8);
        case QdTypeCode::U16: return readScalar<std::uint16_t>(Tag::UInt16);
        case QdTypeCode::U32: return readScalar<std::uint32_t>(Tag::UInt32);
        case QdTypeCode::F32: return readScalar<float>(Tag::Float);
        case QdTypeCode::F64: return readScalar<double>(Tag::Double);
        case QdTypeCode::Boolean: return read<std::uint8_t>() != 0;
        case QdTypeCode::String: requireVariableSize(record); return readString();
        case QdTypeCode::Array: return readArray(record, context, depth);
        case QdTypeCode::Cluster: return readCluster(record, context, depth);
        case QdTypeCode::Variant: return readNestedVariant(context, depth);
        case QdTypeCode::Measurement: return readTime();
        default: raise(UnableToConvert());
        }
    }

    template <Number T>
    T read() {
        return data_.read<T, std::endian::big>();
    }

    template <Number T>
    VarData readScalar(Tag tag) {
        return {static_cast<double>(read<T>()), tag};
    }

    std::uint32_t readCount() {
        const auto count = read<std::int32_t>();
        if (count < 0) raise(SyntaxError());
        return static_cast<std::uint32_t>(count);
    }

    VarData text(std::string_view characters) const {
        return wideText_ ? VarData(WString(characters)) : VarData(characters);
    }

    VarData readString() { return text(asText(data_.take(readCount()))); }

    VarData readTime() {
        const auto seconds = read<std::int64_t>();
        const auto fraction = read<std::uint64_t>();
        return VarData(AbsTime{.fraction = fraction, .seconds = seconds});
    }

    VarData readArray(Words& record, Context context, std::uint32_t depth) {
        if (record.read() != vectorDimensions) raise(UnableToConvert());
        requireVariableSize(record);
        const std::uint32_t count = readCount();
        const Words element = record.takeRecord();

        VarData vector;
        for (std::uint32_t i = 0; i < count; ++i) vector.setElement(i, walkRecord(element, context, depth + 1).value);
        return vector;
    }

    VarData readCluster(Words& record, Context context, std::uint32_t depth) {
        if (context != Context::Cluster) raise(UnableToConvert());
        VarData dictionary = VarData::makeDictionary();
        for (std::uint16_t count = record.read(); count > 0; --count) {
            Named element = walkRecord(record.takeRecord(), Context::Cluster, depth + 1);
            if (!element.name || element.name->empty()) raise(UnableToConvert());
            dictionary.setEntry(text(*element.name), std::move(element.value));
        }
        return dictionary;
    }

    VarData readNestedVariant(Context context, std::uint32_t depth) {
        if (context != Context::Variant) raise(UnableToConvert());
        VarData value = readVariantWithAttributes(depth + 1);
        if (value.kind() != VarData::Kind::Dictionary) raise(UnableToConvert());
        return value;
    }

    VarData readVariantWithAttributes(std::uint32_t depth) {
        const std::uint32_t total = readCount();
        if (total < sizeof total) raise(SyntaxError());
        data_.require(total - sizeof total);

        VarData value = walkRecord(Words::takeRecord(data_, std::endian::big), Context::Variant, depth).value;
        std::uint32_t attributeCount = readCount();
        if (!value.isNull()) {
            if (attributeCount != 0) raise(UnableToConvert());
            return value;
        }

        VarData attributes = VarData::makeDictionary();
        for (; attributeCount > 0; --attributeCount) {
            VarData name = readString();
            attributes.setEntry(std::move(name), readVariantWithAttributes(depth + 1));
        }
        return attributes;
    }

    ByteReader data_;
    std::size_t unbackedValuesLeft_;
    bool wideText_;
};

} // namespace

VarData QDVariantToVarData(std::span<const std::uint16_t> descriptor, ByteView data, QDVariantContext context,
                           bool wideText, String* name) {
    ByteReader words({reinterpret_cast<const std::uint8_t*>(descriptor.data()), descriptor.size_bytes()}, cutShort);
    Reader reader(data, descriptor.size_bytes(), wideText);
    Named result = reader.walkRecord(Words::takeRecord(words, std::endian::native), context, 0);
    if (name && result.name) name->assign(*result.name);
    return std::move(result.value);
}
