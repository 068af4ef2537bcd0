#include "standins/stack/varuved/FlexConversion.h"
#include "standins/stack/varuved/Payload.h"

namespace zu::standins::varuved {
namespace {

/// Its byte form is that of its `FlexData`.
class Flex final : public Payload<Flex, orlix::IFlexGuts> {
public:
    explicit Flex(hox::FlexData data) : data_(std::move(data)) {}

    static Flex* deserialize(hox::ByteReader& in) {
        hox::FlexData data;
        try {
            data.readFrom(in);
        } catch (const hox::exception::SyntaxError&) {
            raise(hox::exception::DeserializationError());
        }
        return create(std::move(data));
    }

    std::string_view key() const { return hox::asText(data_.bytes()); }
    bool toBool() const override { return nearestPlainValue().toBool(); }
    double toDouble() const override { return nearestPlainValue().toDouble(); }

    const hox::FlexData* flexData() const noexcept override { return &data_; }
    std::uint32_t serializedSize() const override { return data_.serializedSize(); }
    void serialize(std::uint8_t** cursor, std::uint8_t* end) const override {
        writeAt(cursor, end, [this](hox::ByteWriter& out) { data_.serialize(out); });
    }

    void getPlainValue(VarData* value) const override { toVarData(value, false); }
    void toVarData(VarData* value, bool wideText) const override { *value = toPlainValue(data_, wideText); }
    void tryGetPlainValue(VarData* value, bool* hasValue) const override {
        try {
            getPlainValue(value);
            *hasValue = true;
        } catch (const hox::exception::Exception&) {
            *hasValue = false;
        }
    }

private:
    /// A 64-bit integer has no plain value, but there is a number near it.
    VarData nearestPlainValue() const {
        if (data_.typeCode() == hox::fd::TypeCode::Int64) return static_cast<double>(data_.toInt64());
        if (data_.typeCode() == hox::fd::TypeCode::UInt64) return static_cast<double>(data_.toUInt64());
        VarData value;
        bool hasValue = false;
        tryGetPlainValue(&value, &hasValue);
        return value;
    }

    hox::FlexData data_;
};

} // namespace
} // namespace zu::standins::varuved

namespace orlix {

using namespace zu::standins::varuved;

IFlexGuts* NewVarDataFlexData(const hox::FlexData& data) {
    return Flex::create(data);
}

IFlexGuts* NewVarDataFlexDataFromVarData(const VarData& value) {
    return Flex::create(value.kind() == VarData::Kind::Flex ? value.getFlexData() : toFlexData(value));
}

IFlexGuts* DeserializeVarDataFlexData(const std::uint8_t** cursor, const std::uint8_t* end) {
    return readAt(cursor, end, Flex::deserialize);
}

} // namespace orlix
