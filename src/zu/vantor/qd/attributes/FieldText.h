#pragma once

#include "zu/hox/StringBase.h"
#include "zu/vantor/qd/attributes/Field.h"
#include "zu/vantor/qd/attributes/StoredAttributes.h"

#include <span>

// The texts that the host is shown for stored values. `FieldReader` turns each back into the same value.

namespace zu::vantor::qd {

inline const char* BoolText(bool flag, BoolTexts texts = trueOrFalse) noexcept {
    return flag ? texts.ifTrue : texts.ifFalse;
}

/// A value of a kind that does not suit the type is false in a boolean field, and its display text in most others.
hox::String fieldText(const VarData& value, FieldType type);

/// The choice whose code the attribute holds, or null.
const Choice* findChoice(const StoredAttributes& set, AttributeId id, std::span<const Choice> choices);

} // namespace zu::vantor::qd
