#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/AttributeId.h"

#include <cstdint>
#include <optional>

// Reading and writing single attributes. A set is a monad's attribute dictionary or one nested in it; whatever looks
// into a set of another kind throws `TypeErrorException`. A missing entry is never an error.

namespace zu::vantor {

/// The layouts of a set. A nested dictionary has the layout of the set around it.
namespace attributesVersion {
/// Reads as if it held nothing and nothing had a default.
inline constexpr std::int32_t none = 0;
/// Keyed by names, without defaults; an enumerated attribute may hold a text.
inline constexpr std::int32_t nameKeyed = 1;
/// Keyed by ids, without the values that equal their default. Any other version is read in the same way.
inline constexpr std::int32_t current = 2;
} // namespace attributesVersion

/// Ids and codes are stored as plain numbers.
inline VarData toVarData(AttributeId id) noexcept {
    return static_cast<double>(id);
}

inline VarData toVarData(AttributeEnumValue code) noexcept {
    return static_cast<double>(code);
}

/// The name of an id or a code, as wide text. A text is its own name; anything else is "UNKNOWN".
VarData AttributeName(const VarData& key);

/// Nothing for an id without a default, and for a key that is no number.
std::optional<VarData> AttributeDefault(const VarData& id);

/// The whole part of the set's `Version` entry; `nameKeyed` when it has none.
std::int32_t AttributesVersion(const VarData& set);

/// The entry of a name-keyed set, or the null value. A known text of an enumerated attribute comes back as its code.
VarData ConvertEnumAttributes(const VarData& set, const VarData& name);

/// The entry, else the default where the layout has defaults, else the null value.
VarData GetAttribute(const VarData& set, const VarData& id, std::int32_t version);

/// Where the layout has defaults, an attribute with a default is always present.
bool HasAttribute(const VarData& set, const VarData& id, std::int32_t version);

/// Writes the current layout: a value that equals the default removes the entry. Kinds count, tags do not.
void SetAttribute(VarData& set, const VarData& id, const VarData& value);

inline VarData GetAttribute(const VarData& set, AttributeId id, std::int32_t version) {
    return GetAttribute(set, toVarData(id), version);
}

inline bool HasAttribute(const VarData& set, AttributeId id, std::int32_t version) {
    return HasAttribute(set, toVarData(id), version);
}

inline void SetAttribute(VarData& set, AttributeId id, const VarData& value) {
    SetAttribute(set, toVarData(id), value);
}

inline void SetAttribute(VarData& set, AttributeId id, AttributeEnumValue code) {
    SetAttribute(set, toVarData(id), toVarData(code));
}

} // namespace zu::vantor
