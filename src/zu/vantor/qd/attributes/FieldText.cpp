/*
 * Formats a stored value as the text of its field, the counterpart of the parsing in
 * `FieldReader`. `fieldText` chooses the form by field type, and what needs no special form ends
 * in `plainText`. `findChoice` serves attributes that hold a code instead.
 */
#include "zu/vantor/qd/attributes/FieldText.h"

#include "orlix/bxstatic/FormatDisplayValue.h"
#include "zu/hox/NumericCast.h"
#include "zu/hox/osdep/IntegerToString.h"

#include <algorithm>
#include <cmath>

namespace zu::vantor::qd {
namespace {

using Kind = VarData::Kind;

hox::String decimalText(std::int64_t value) {
    return hox::String(hox::osdep::IntegerToString(value));
}

// Numbers take the exact format, so that parsing the text gives the same number again.
hox::String plainText(const VarData& value) {
    if (const auto number = value.getDouble()) return orlix::formatExactValue(*number);
    return value.convertedTo(Kind::AnsiString).getAnsiString();
}

// Seconds do not hold every count of milliseconds exactly: 1.001 s are a little less than 1001 ms.
hox::String millisecondsText(const VarData& seconds) {
    return decimalText(hox::floatToInteger<std::int64_t>(std::round(seconds.toDouble() * millisecondsPerSecond)));
}

} // namespace

hox::String fieldText(const VarData& value, FieldType type) {
    const bool isTrue = value.compare(true) == 0;
    switch (type) {
    case FieldType::Boolean: return BoolText(isTrue);
    case FieldType::AllOrAny: return BoolText(isTrue, allOrAny);
    case FieldType::HighOrLow: return BoolText(isTrue, highOrLow);
    case FieldType::Count: return value.kind() == Kind::Number ? decimalText(value.toInt64()) : plainText(value);
    case FieldType::Milliseconds: return millisecondsText(value);
    // The cast keeps the low 32 bits, so a mask held as -1 is shown as 4294967295, which the
    // unsigned parser accepts.
    case FieldType::Mask: return decimalText(static_cast<std::uint32_t>(value.toInt64()));
    case FieldType::ClampedMask: return decimalText(value.convertedTo(Kind::Number).clampToUInt32());
    case FieldType::Number:
    case FieldType::AnsiText:
    case FieldType::WideText: break;
    }
    return plainText(value);
}

// The result points into the caller's choices and is valid only as long as they are.
const Choice* findChoice(const StoredAttributes& set, AttributeId id, std::span<const Choice> choices) {
    const auto found = std::ranges::find_if(choices, [&](const Choice& choice) { return set.is(id, choice.code); });
    return found == choices.end() ? nullptr : &*found;
}

} // namespace zu::vantor::qd
