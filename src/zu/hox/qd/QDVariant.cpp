/*
 * Moves values between the host's variants and `FlexData` by way of flattened bytes.
 * `variantToFlex` has the host flatten the variant and reads the result, and `flexToVariant` hands
 * the bytes over in the other direction. Refusals of the host are raised, whereas
 * `flexFromFlattened` turns an exception into a code.
 */
#include "zu/hox/qd/QDVariant.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/ReleaseAssert.h"
#include "zu/hox/qd/QDErrorException.h"

namespace zu::hox::qd {

// The octal 030 is 24, the number of characters that follow it.
static_assert(bitFieldAttribute[0] == std::string_view(bitFieldAttribute + 1).size());

void destroyVariant(QdVariant* variant) noexcept {
    hostbind::QdVariantDestroy(variant);
}

void disposePointer(void* pointer) noexcept {
    hostbind::DSDisposePtr(pointer);
}

DataTypeInfo dataTypeOf(QdVariant* variant) {
    DataTypeInfo type;
    hostbind::zu_variable_GetDataTypeInfo(&variant, &type.code, &type.isArray, &type.elementSize, &type.bytesPerPoint);
    return type;
}

FlattenedVariant::FlattenedVariant(QdVariant* variant) {
    std::uint8_t* bytes = nullptr;
    error_ = hostbind::QdVarToHOXFlex(variant, &bytes, &size_);
    // Taken over whatever the result was, so memory that the host handed out is released after a
    // failure too.
    bytes_.reset(bytes);
}

void flexToVariant(const FlexData& flex, QdVariant** variant) {
    if (flex.typeCode() == fd::TypeCode::Null) raise(QDErrorException(errorCode::noUsableType));
    throwIfQDError(hostbind::HOXFlexToQdVar(flex.bytes().data(), flex.size(), variant));
}

FlexData variantToFlex(QdVariant* variant) {
    // Must outlive the reading below, which gets only a view of its bytes.
    const FlattenedVariant flattened(variant);
    throwIfQDError(flattened.error());
    FlexData flex;
    throwIfQDError(static_cast<QdError>(flexFromFlattened(flattened.bytes(), flex)));
    return flex;
}

std::uint32_t flexFromFlattened(ByteView bytes, FlexData& flex) noexcept {
    try {
        flex.deserialize(bytes);
        return errorCode::success;
    } catch (const std::exception& error) {
        // Only exceptions derived from `std::exception` become a code; another kind would end the
        // process, because the function is `noexcept`.
        return reportUnexpectedException(error);
    }
}

} // namespace zu::hox::qd
