#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/qd/client/Item.h"
#include "zu_vantor_qd.h"

#include <cstdint>
#include <optional>

// Between the stack's values and the host's variants. Numbers of up to 32 bits, doubles, booleans and strings go
// directly, and all but strings allocate nothing; every other value goes as flattened FlexData.

namespace zu::vantor::qd {

/// Returns 0, or the code of what kept the value from `variant`. Only then is `isError` written: 0 when the value has
/// no form in the host, else 1.
std::int32_t varDataToVariant(QdVariant* variant, const VarData& value, std::uint32_t& isError) noexcept;

/// Nothing for a variant that has to go flattened.
std::optional<VarData> variantToVarData(QdVariant* variant);

/// Writes the variant by whichever way suits it. A host that cannot flatten it raises `QDErrorException`.
Item::WriteResult writeVariant(Item& item, QdVariant* variant);

} // namespace zu::vantor::qd
