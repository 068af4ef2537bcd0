/*
 * Converts the texts of an attribute list into values to store, choosing the conversion by the
 * type of the field. The constructor builds an index over the list once, and each lookup by name
 * scans it through `find`. On top of that, `value` and `choice` give nothing for a missing field,
 * and the `store` functions leave the set as it was.
 */
#include "zu/vantor/qd/attributes/FieldReader.h"

#include "zu/hox/Ascii.h"
#include "zu/hox/osdep/StringToNumber.h"
#include "zu/vantor/Attributes.h"

namespace zu::vantor::qd {
namespace {

using hox::exception::InvalidArgument2;

// Returned as a double, which holds each 32-bit integer exactly and keeps the fraction when
// `parse` divides milliseconds: 1500 becomes 1.5, not 1.
double parseCount(const hox::String& text) {
    return hox::osdep::StringToInteger<std::uint32_t>(text);
}

// The conversion sees only the text, so its failure is raised anew with the name of the field.
VarData parseMask(const Field& field, const hox::String& text) {
    try {
        return VarData::makeBitField(hox::osdep::StringToInteger<std::uint32_t>(text));
    } catch (const hox::exception::UnableToConvert&) {
        raise(InvalidArgument2(hox::String(field.name)));
    }
}

VarData parse(const Field& field, const hox::String& text) {
    switch (field.type) {
    case FieldType::Boolean: return hox::osdep::StringToBoolean(text);
    // A text other than `ifTrue` counts as false and raises nothing, unlike an unknown text in
    // `choice`.
    case FieldType::AllOrAny: return text == allOrAny.ifTrue;
    case FieldType::HighOrLow: return text == highOrLow.ifTrue;
    case FieldType::Number: return hox::osdep::StringToFloat(text);
    case FieldType::Count: return parseCount(text);
    case FieldType::Milliseconds: return parseCount(text) / millisecondsPerSecond;
    case FieldType::Mask:
    case FieldType::ClampedMask: return parseMask(field, text);
    case FieldType::WideText: return hox::WString(text);
    case FieldType::AnsiText: break;
    }
    return text;
}

} // namespace

// The entries borrow names and texts from the list, so it must not change while the reader is in
// use.
FieldReader::FieldReader(const AttributeList& attributes) {
    entries_.reserve(attributes.size());
    for (const auto& [name, text] : attributes) {
        entries_.push_back({name.view(), hox::isPrintableAscii(name.view()), &text});
    }
}

const hox::String* FieldReader::find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        // Ignoring case does not change the length of printable ASCII, so a 4-letter name is
        // passed over for "Version" without comparing letters. Other names always get the full
        // comparison.
        if (entry.isPrintableAscii && entry.name.size() != name.size()) continue;
        if (hox::equalIgnoringCase(entry.name, name)) return entry.text;
    }
    return nullptr;
}

bool FieldReader::isTrue(std::string_view name) const {
    const hox::String* const text = find(name);
    return text && hox::osdep::StringToBoolean(*text);
}

std::optional<VarData> FieldReader::value(const Field& field) const {
    const hox::String* const text = find(field.name);
    return text ? std::optional(parse(field, *text)) : std::nullopt;
}

std::optional<AttributeEnumValue> FieldReader::choice(std::string_view name, std::span<const Choice> choices) const {
    const hox::String* const text = find(name);
    if (!text) return std::nullopt;
    if (const auto code = codeOf(*text, choices)) return code;
    raise(InvalidArgument2(hox::String(name)));
}

bool FieldReader::store(const Field& field, VarData& set) const {
    const std::optional<VarData> given = value(field);
    // The text is parsed before the set is touched, so one that raises leaves this attribute
    // unchanged.
    if (given) SetAttribute(set, field.id, *given);
    return given.has_value();
}

bool FieldReader::store(std::span<const Field> fields, VarData& set) const {
    bool isAnyGiven = false;
    // `|=` does not short-circuit as `||` would, so the fields after the first one found are
    // stored too. If one raises, those before it stay stored.
    for (const Field& field : fields) isAnyGiven |= store(field, set);
    return isAnyGiven;
}

std::optional<AttributeEnumValue> codeOf(const hox::String& text, std::span<const Choice> choices) {
    for (const Choice& choice : choices) {
        if (text == choice.text) return choice.code;
    }
    return std::nullopt;
}

} // namespace zu::vantor::qd
