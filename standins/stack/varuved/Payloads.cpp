#include "standins/stack/varuved/Ordered.h"
#include "standins/stack/varuved/Payload.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/osdep/StringToNumber.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace zu::standins::varuved {

Control& control() noexcept {
    static constinit Control control;
    return control;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

/// Texts are ordered by their characters, so case counts.
template <class C>
class Text final : public Payload<Text<C>, orlix::ITextGuts<C>> {
public:
    explicit Text(std::basic_string_view<C> text) : text_(text) {}

    std::basic_string_view<C> key() const { return text_; }
    bool toBool() const override { return hox::osdep::StringToBoolean(hox::String(key())) || toDouble() != 0; }
    double toDouble() const override {
        try {
            return hox::osdep::StringToFloat(hox::String(key()));
        } catch (const hox::exception::UnableToConvert&) {
            return 0;
        }
    }
    const C* characters() const noexcept override { return text_.c_str(); }
    std::uint32_t length() const noexcept override { return static_cast<std::uint32_t>(text_.size()); }

private:
    std::basic_string<C> text_;
};

class Raw final : public Payload<Raw, orlix::IRawGuts> {
public:
    explicit Raw(hox::ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

    const Bytes& key() const { return bytes_; }
    bool toBool() const override { return !bytes_.empty(); }
    double toDouble() const override { return 0; }
    void getBytes(const std::uint8_t** bytes, std::uint32_t* length) const noexcept override {
        *bytes = bytes_.data();
        *length = static_cast<std::uint32_t>(bytes_.size());
    }

private:
    Bytes bytes_;
};

class Cell final : public Payload<Cell, orlix::ICellGuts> {
public:
    explicit Cell(VarData::Cell cell) : cell_(std::move(cell)) {}

    auto key() const { return std::tuple(cell_.first, cell_.second, Ordered{cell_.inner}); }
    bool toBool() const override { return cell_.inner.toBool(); }
    double toDouble() const override { return cell_.inner.toDouble(); }
    void getCell(std::uint16_t* first, std::uint16_t* second, VarData* inner) const override {
        *first = cell_.first;
        *second = cell_.second;
        *inner = cell_.inner;
    }

private:
    VarData::Cell cell_;
};

/// Beyond its end lie null values, and setting one there grows it.
class Vector final : public Payload<Vector, orlix::IVectorGuts> {
public:
    explicit Vector(std::vector<Ordered> elements = {}) : elements_(std::move(elements)) {}

    const std::vector<Ordered>& key() const { return elements_; }
    bool toBool() const override { return !elements_.empty(); }
    double toDouble() const override { return 0; }
    void get(VarData* element, std::uint32_t index) const override {
        *element = index < count() ? elements_[index].value : VarData();
    }
    void set(std::uint32_t index, const VarData& element) override {
        if (index >= count()) elements_.resize(std::size_t{index} + 1);
        elements_[index].value = element;
    }
    std::uint32_t count() const noexcept override { return static_cast<std::uint32_t>(elements_.size()); }
    IVectorGuts* clone() const override { return create(elements_); }

private:
    std::vector<Ordered> elements_;
};

class Time final : public Payload<Time, orlix::ITimeGuts> {
public:
    explicit Time(const hox::AbsTime& time) : time_(time) {}

    hox::AbsTime key() const { return time_; }
    bool toBool() const override { return toDouble() != 0; }
    double toDouble() const override { return time_.toDouble(); }
    hox::AbsTime* getTime(hox::AbsTime* time) const noexcept override { return &(*time = time_); }
    const std::uint32_t* getWords(std::uint32_t* buffer) const noexcept override {
        std::memcpy(buffer, &time_, sizeof time_);
        return buffer;
    }

private:
    hox::AbsTime time_;
};

/// Its byte form is a 32-bit count and the descriptor's words, then a 32-bit count and the data.
class HostVariant final : public Payload<HostVariant, orlix::IHostVariantGuts> {
public:
    HostVariant(std::span<const std::uint16_t> descriptor, hox::ByteView data)
        : descriptor_(descriptor.begin(), descriptor.end()), data_(data.begin(), data.end()) {}

    static HostVariant* deserialize(hox::ByteReader& in) {
        hox::ByteReader words = in.takeReader(in.read<std::uint32_t>() * sizeof(std::uint16_t));
        std::vector<std::uint16_t> descriptor;
        while (!words.atEnd()) descriptor.push_back(words.read<std::uint16_t>());
        return create(descriptor, in.take(in.read<std::uint32_t>()));
    }

    auto key() const { return std::tie(descriptor_, data_); }
    bool toBool() const override { return false; }
    double toDouble() const override { return 0; }

    void getFlattened(const std::uint16_t** descriptor, std::uint32_t* wordCount, const std::uint8_t** data,
                      std::uint32_t* byteCount) const noexcept override {
        *descriptor = descriptor_.data();
        *wordCount = static_cast<std::uint32_t>(descriptor_.size());
        *data = data_.data();
        *byteCount = static_cast<std::uint32_t>(data_.size());
    }

    std::uint32_t serializedSize() const override {
        return static_cast<std::uint32_t>(2 * sizeof(std::uint32_t) + std::span(descriptor_).size_bytes() +
                                          data_.size());
    }

    void serialize(std::uint8_t** cursor, std::uint8_t* end) const override {
        writeAt(cursor, end, [this](hox::ByteWriter& out) {
            out.write<std::uint32_t>(static_cast<std::uint32_t>(descriptor_.size()));
            for (const std::uint16_t word : descriptor_) out.write<std::uint16_t>(word);
            out.write<std::uint32_t>(static_cast<std::uint32_t>(data_.size()));
            hox::serializeBytes(data_, out);
        });
    }

private:
    std::vector<std::uint16_t> descriptor_;
    Bytes data_;
};

} // namespace
} // namespace zu::standins::varuved

namespace orlix {

using namespace zu::standins::varuved;

ITextGuts<char>* NewAnsiGuts(const char* text) {
    return Text<char>::create(text);
}

ITextGuts<char>* NewAnsiGutsLen(const char* text, std::uint32_t length) {
    return Text<char>::create(std::string_view(text, length));
}

ITextGuts<wchar_t>* NewUnicodeGuts(const wchar_t* text) {
    return Text<wchar_t>::create(text);
}

ITextGuts<wchar_t>* NewUnicodeGutsLen(const wchar_t* text, std::uint32_t length) {
    return Text<wchar_t>::create(std::wstring_view(text, length));
}

IRawGuts* NewRawGuts(const std::uint8_t* bytes, std::uint32_t length) {
    return Raw::create(std::span(bytes, length));
}

ICellGuts* NewCellGuts(std::uint16_t first, std::uint16_t second, const VarData* inner) {
    return Cell::create(VarData::Cell{first, second, *inner});
}

IVectorGuts* NewVectorGuts() {
    return Vector::create();
}

ITimeGuts* NewVarDataSSTimeValue(const hox::AbsTime* time) {
    return Time::create(*time);
}

IHostVariantGuts* NewVarDataQDVariant(const std::uint16_t* descriptor, std::uint32_t wordCount,
                                      const std::uint8_t* data, std::uint32_t byteCount) {
    return HostVariant::create(std::span(descriptor, wordCount), std::span(data, byteCount));
}

IHostVariantGuts* DeserializeVarDataQDVariant(const std::uint8_t** cursor, const std::uint8_t* end) {
    return readAt(cursor, end, HostVariant::deserialize);
}

/// What the stack hands out lies on the task allocator.
void bxd_free(void* block) noexcept {
    hox::taskMemFree(block);
}

} // namespace orlix
