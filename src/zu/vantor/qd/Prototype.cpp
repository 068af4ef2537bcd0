#include "zu/vantor/qd/Prototype.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/qd/QDErrorException.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu_vantor_qd_cpp.h"

#include <algorithm>
#include <limits>

namespace zu::vantor::qd {
namespace {

using Kind = VarData::Kind;
using Tag = VarData::Tag;

bool isBitField(QdVariant* variant) {
    std::uint32_t ignored = 0;
    return hostbind::QdVariantPStrGetUI32Attr(&variant, hox::qd::bitFieldAttribute, &ignored) == 0;
}

VarData flattenedPrototypeOf(QdVariant* variant) {
    VarData flex;
    try {
        flex = VarData(hox::qd::variantToFlex(variant));
        return flex.toPlainValue();
    } catch (const hox::qd::QDErrorException& error) {
        // That says nothing about the type, and a variable would be stored with a wrong one.
        if (error.code() == hox::errorCode::outOfMemory) throw;
        return flex.convertedTo(Kind::Flex);
    } catch (const hox::exception::UnableToConvert&) {
        return flex;
    }
}

} // namespace

VarData prototypeOf(QdVariant* variant) {
    const hox::qd::DataTypeInfo type = hox::qd::dataTypeOf(variant);
    if (type.isArray) return flattenedPrototypeOf(variant);
    switch (type.code) {
    case QdTypeCode::U32: return {0.0, isBitField(variant) ? Tag::BitField : Tag::UInt32};
    case QdTypeCode::F64: return VarData::makeEmpty(Kind::Number);
    case QdTypeCode::Boolean: return VarData::makeEmpty(Kind::Boolean);
    case QdTypeCode::String: return VarData::makeEmpty(Kind::AnsiString);
    default: return flattenedPrototypeOf(variant);
    }
}

BufferingSizes bufferingSizesOf(QdVariant* variant, std::uint32_t bufferCount, std::uint32_t elementCount,
                                std::int32_t pointsPerWaveform) {
    const hox::qd::DataTypeInfo type = hox::qd::dataTypeOf(variant);
    if (type.code == QdTypeCode::Void) return {std::numeric_limits<std::uint32_t>::max(), bufferCount};

    const std::uint64_t points = type.code == QdTypeCode::Measurement ? std::uint32_t(pointsPerWaveform) : 0;
    const std::uint64_t elements = type.isArray || type.code == QdTypeCode::String ? elementCount : 1;
    const VarData prototype = prototypeOf(variant);
    // A prototype without a payload holds one element already.
    const std::uint64_t framing =
        prototype.serializedSize(VarData::Form::Compact) - (prototype.isCounted() ? 0 : type.elementSize);
    // Each factor fits 32 bits, so no product overflows 64 until the last; a size beyond 32 bits would wrap into a
    // buffer too small for a single value, and becomes the largest limit instead.
    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t perValue =
        std::min((type.bytesPerPoint * points + type.elementSize) * elements + framing, largest);
    return {bufferCount, std::uint32_t(std::min(perValue * bufferCount, largest))};
}

VarData GetPrototypeFromVariant(QdVariant* variant) noexcept {
    return resultOr(VarData::makeEmpty(Kind::Flex), [&] { return prototypeOf(variant); });
}

} // namespace zu::vantor::qd

using namespace zu::vantor::qd;

extern "C" void zu_vantor_qd_GetBufferingSizes(QdVariant** variant, std::uint32_t bufferCount,
                                               std::uint32_t elementCount, std::int32_t pointsPerWaveform,
                                               std::uint32_t* valueCount, std::uint32_t* byteSize) noexcept {
    ignoreFailure([&] {
        const BufferingSizes sizes = bufferingSizesOf(*variant, bufferCount, elementCount, pointsPerWaveform);
        *valueCount = sizes.valueCount;
        *byteSize = sizes.byteSize;
    });
}
