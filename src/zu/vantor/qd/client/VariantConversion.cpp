#include "zu/vantor/qd/client/VariantConversion.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/qd/LStr.h"
#include "zu/hox/qd/QDErrorException.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/QualityTable.h"

#include <cstring>

namespace zu::vantor::qd {
namespace {

using hox::floatToInteger;
using Kind = VarData::Kind;
using Tag = VarData::Tag;

/// False for a tag that the host has no setter for.
bool setNumber(QdVariant* variant, double number, Tag tag) {
    switch (tag) {
    case Tag::Double: hostbind::QdVariantSetDBL(variant, number); return true;
    case Tag::Float: hostbind::QdVariantSetSGL(variant, static_cast<float>(number)); return true;
    case Tag::Int8: hostbind::QdVariantSetI8(variant, floatToInteger<std::int8_t>(number)); return true;
    case Tag::Int16: hostbind::QdVariantSetI16(variant, floatToInteger<std::int16_t>(number)); return true;
    case Tag::Int32: hostbind::QdVariantSetI32(variant, floatToInteger<std::int32_t>(number)); return true;
    case Tag::UInt8: hostbind::QdVariantSetUI8(variant, floatToInteger<std::uint8_t>(number)); return true;
    case Tag::UInt16: hostbind::QdVariantSetUI16(variant, floatToInteger<std::uint16_t>(number)); return true;
    case Tag::UInt32: hostbind::QdVariantSetUI32(variant, floatToInteger<std::uint32_t>(number)); return true;
    default: return false;
    }
}

bool setString(QdVariant* variant, const VarData& value) {
    const std::optional<std::string_view> text = value.getAnsiText();
    if (!text) return false;
    LStrHandle handle = nullptr;
    hox::qd::copyToLStrHandle(hox::asBytes(*text), &handle);
    hostbind::QdVariantSetLStr(variant, handle);
    return true;
}

/// False for a value that has to go flattened.
bool setDirectly(QdVariant* variant, const VarData& value) {
    switch (value.kind()) {
    case Kind::Number: return setNumber(variant, *value.getDouble(), value.tag());
    case Kind::Boolean: hostbind::QdVariantSetBool(variant, value.toBool()); return true;
    case Kind::AnsiString: return setString(variant, value);
    default: return false;
    }
}

template <class T>
T dataOf(QdVariant* variant) {
    T data;
    std::memcpy(&data, hostbind::QdVariantGetDataPtr(variant), sizeof data);
    return data;
}

template <class T>
VarData numberIn(QdVariant* variant, Tag tag) {
    return {static_cast<double>(dataOf<T>(variant)), tag};
}

} // namespace

std::int32_t varDataToVariant(QdVariant* variant, const VarData& value, std::uint32_t& isError) noexcept {
    return resultCode(&isError, [&] {
        if (setDirectly(variant, value)) return 0;
        const VarData flex = value.convertedTo(Kind::Flex);
        if (flex.getFlexData().typeCode() == hox::fd::TypeCode::Null) {
            isError = 0;
            return statusCode::unconvertibleValue;
        }
        hox::qd::flexToVariant(flex.getFlexData(), &variant);
        return 0;
    });
}

std::optional<VarData> variantToVarData(QdVariant* variant) {
    const hox::qd::DataTypeInfo type = hox::qd::dataTypeOf(variant);
    if (type.isArray) return std::nullopt;
    switch (type.code) {
    case QdTypeCode::I8: return numberIn<std::int8_t>(variant, Tag::Int8);
    case QdTypeCode::I16: return numberIn<std::int16_t>(variant, Tag::Int16);
    case QdTypeCode::I32: return numberIn<std::int32_t>(variant, Tag::Int32);
    case QdTypeCode::U8: return numberIn<std::uint8_t>(variant, Tag::UInt8);
    case QdTypeCode::U16: return numberIn<std::uint16_t>(variant, Tag::UInt16);
    case QdTypeCode::U32: return numberIn<std::uint32_t>(variant, Tag::UInt32);
    case QdTypeCode::F32: return numberIn<float>(variant, Tag::Float);
    case QdTypeCode::F64: return numberIn<double>(variant, Tag::Double);
    case QdTypeCode::Boolean: return VarData(dataOf<std::uint8_t>(variant) != 0);
    case QdTypeCode::String: return VarData(hox::asText(hox::qd::lstrBytes(dataOf<LStrHandle>(variant))));
    default: return std::nullopt;
    }
}

Item::WriteResult writeVariant(Item& item, QdVariant* variant) {
    if (const std::optional<VarData> value = variantToVarData(variant)) return item.write(*value);
    const hox::qd::FlattenedVariant flattened(variant);
    hox::qd::throwIfQDError(flattened.error());
    return item.write(flattened.bytes());
}

} // namespace zu::vantor::qd
