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

/// How many values that carry no data (void, an empty array, a cluster of such) a read may make beyond one for each
/// byte that its other values carry. An array of them costs the sender four bytes, whatever its count. The bound
/// looks only at what the value itself holds, so the flattened form written for any value read here reads back, and at
/// all that it holds, wherever the values without data stand: until the value is read, all the data given bounds them.
constexpr std::size_t unbackedValueAllowance = 4096;

[[noreturn]] void cutShort() {
    raise(SyntaxError());
}

/// A cursor over the words of one descriptor, which are native at the top level and big-endian inside the data. It
/// can go back, since every element of an array is read from the one record.
class Words {
public:
    Words(ByteView descriptor, std::endian order) : all_(descriptor), rest_(descriptor, cutShort), order_(order) {}

    std::size_t offset() const { return all_.size() - rest_.remaining(); }
    std::size_t remainingFrom(std::size_t offset) const { return all_.size() - offset; }

    /// `offset` lies within the descriptor.
    void moveTo(std::size_t offset) { rest_ = ByteReader(all_.subspan(offset), cutShort); }

    std::uint16_t read() {
        return order_ == std::endian::big ? rest_.read<std::uint16_t, std::endian::big>() : rest_.read<std::uint16_t>();
    }

private:
    ByteView all_;
    ByteReader rest_;
    std::endian order_;
};

/// Where the record that starts at the cursor ends, once its length word is read. The rest of the record is read up to
/// the end of the descriptor rather than of that length, so that a record too short for its type part is refused for
/// what that part holds; `leave` then holds the length against what was read.
class RecordBounds {
public:
    explicit RecordBounds(Words& words) : start_(words.offset()), length_(words.read()) {
        if (length_ < sizeof length_ || length_ > words.remainingFrom(start_)) raise(SyntaxError());
    }

    /// Moves the cursor to the end of the record.
    void leave(Words& words) const {
        if (length_ % sizeof length_ != 0 || start_ + length_ < words.offset()) raise(SyntaxError());
        words.moveTo(start_ + length_);
    }

private:
    std::size_t start_;
    std::uint16_t length_;
};

std::string readName(Words& words) {
    std::string counted;
    do {
        const std::uint16_t word = words.read();
        counted += {static_cast<char>(word >> CHAR_BIT), static_cast<char>(word)};
    } while (counted.size() <= static_cast<std::uint8_t>(counted.front()));
    return counted.substr(1, static_cast<std::uint8_t>(counted.front()));
}

void requireVariableSize(Words& words) {
    const std::uint16_t high = words.read();
    const std::uint16_t low = words.read();
    if (high != variableSize || low != variableSize) raise(UnableToConvert());
}

struct Named {
    VarData value;
    std::optional<std::string> name;
};

/// Walks records and the data that they describe. `depth` is the number of containers around what is being read.
class Reader {
public:
    Reader(ByteView data, bool wideText) : data_(data, cutShort), dataSize_(data.size()), wideText_(wideText) {}

    Named walkRecord(Words& words, Context context, std::uint32_t depth) {
        if (depth > maxNestingDepth) raise(SyntaxError());
        const RecordBounds record(words);
        const std::uint16_t typeWord = words.read();
        const auto type = static_cast<QdTypeCode>(typeWord & typeCodeMask);
        const std::size_t carriedBefore = carried();

        Named result{readValue(type, words, context, depth), {}};
        if (carried() == carriedBefore && ++unbackedValues_ > unbackedValueAllowance + dataSize_) raise(SyntaxError());
        if (typeWord & nameFlag) result.name = readName(words);
        record.leave(words);
        return result;
    }

    /// Once the outermost record is read.
    void requireBacking() const {
        if (unbackedValues_ > unbackedValueAllowance + carried()) raise(SyntaxError());
    }

private:
    VarData readValue(QdTypeCode type, Words& words, Context context, std::uint32_t depth) {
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
        case QdTypeCode::String: requireVariableSize(words); return readString();
        case QdTypeCode::Array: return readArray(words, context, depth);
        case QdTypeCode::Cluster: return readCluster(words, context, depth);
        case QdTypeCode::Variant: return readNestedVariant(context, depth);
        case QdTypeCode::Measurement: return readTime();
        default: raise(UnableToConvert());
        }
    }

    /// The data bytes read so far that belong to a value, which the count of an empty array does not: that reads as
    /// the null value, whose own form is a void without data.
    std::size_t carried() const { return dataSize_ - data_.remaining() - emptyArrayBytes_; }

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

    VarData readArray(Words& words, Context context, std::uint32_t depth) {
        if (words.read() != vectorDimensions) raise(UnableToConvert());
        requireVariableSize(words);
        const std::uint32_t count = readCount();
        const std::size_t element = words.offset();
        if (count == 0) {
            // Its name, if any, follows the element record, which is not read for want of an element.
            emptyArrayBytes_ += sizeof count;
            RecordBounds(words).leave(words);
            return {};
        }

        VarData vector;
        for (std::uint32_t i = 0; i < count; ++i) {
            words.moveTo(element);
            vector.setElement(i, walkRecord(words, context, depth + 1).value);
        }
        return vector;
    }

    VarData readCluster(Words& words, Context context, std::uint32_t depth) {
        if (context != Context::Cluster) raise(UnableToConvert());
        VarData dictionary = VarData::makeDictionary();
        for (std::uint16_t count = words.read(); count > 0; --count) {
            Named element = walkRecord(words, Context::Cluster, depth + 1);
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

        // The descriptor's first word is its own length in bytes.
        const std::uint16_t descriptorBytes = ByteReader(data_).read<std::uint16_t, std::endian::big>();
        Words words(data_.take(descriptorBytes / 2 * 2), std::endian::big);
        VarData value = walkRecord(words, Context::Variant, depth).value;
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
    std::size_t dataSize_;
    std::size_t emptyArrayBytes_ = 0;
    std::size_t unbackedValues_ = 0;
    bool wideText_;
};

} // namespace

VarData QDVariantToVarData(std::span<const std::uint16_t> descriptor, ByteView data, QDVariantContext context,
                           bool wideText, String* name) {
    Words words({reinterpret_cast<const std::uint8_t*>(descriptor.data()), descriptor.size_bytes()},
                std::endian::native);
    Reader reader(data, wideText);
    Named result = reader.walkRecord(words, context, 0);
    reader.requireBacking();
    if (name && result.name) name->assign(*result.name);
    return std::move(result.value);
}
