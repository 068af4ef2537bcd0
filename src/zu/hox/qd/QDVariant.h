#pragma once

#include "hostbind/HostInterface.h"
#include "zu/hox/ByteCursor.h"
#include "zu/hox/ScopedPtr.h"

#include <cstdint>

// The host's variants, to and from FlexData.

namespace zu::hox {
class FlexData;
}

namespace zu::hox::qd {

void destroyVariant(QdVariant* variant) noexcept;
void disposePointer(void* pointer) noexcept;

using OwnedVariant = Owned<QdVariant*, destroyVariant>;

/// The attribute that marks an unsigned 32-bit variant as a bit field. Its first byte is its length.
inline constexpr char bitFieldAttribute[] = "\030ZU_VARIABLE_HOX_BITFIELD";

/// For an array, the code and the sizes are those of its elements.
struct DataTypeInfo {
    QdTypeCode code = QdTypeCode::Void;
    std::uint32_t isArray = 0;
    std::uint32_t elementSize = 0;
    std::uint32_t bytesPerPoint = 0;
};

DataTypeInfo dataTypeOf(QdVariant* variant);

/// A variant as the host flattens it to FlexData, in the host's own memory.
class FlattenedVariant {
public:
    explicit FlattenedVariant(QdVariant* variant);

    /// The host's result. The bytes mean something only when it is 0.
    QdError error() const noexcept { return error_; }
    ByteView bytes() const noexcept { return {bytes_.get(), size_}; }

private:
    Owned<std::uint8_t*, disposePointer> bytes_;
    std::uint32_t size_ = 0;
    QdError error_;
};

/// Fills `*variant`, or makes it if it is null. Raises `QDErrorException`, with `errorCode::noUsableType` for a
/// FlexData that says that it has no value.
void flexToVariant(const FlexData& flex, QdVariant** variant);

/// Raises `QDErrorException`.
FlexData variantToFlex(QdVariant* variant);

/// Reads the FlexData that `bytes` begin with. Returns 0, or reports the failure as unexpected and returns its code.
std::uint32_t flexFromFlattened(ByteView bytes, FlexData& flex) noexcept;

} // namespace zu::hox::qd
