#pragma once

#include "zu/vantor/Attributes.h"

#include <cstdint>
#include <utility>

namespace zu::vantor::qd {

/// An attribute set, or a dictionary inside one, with the layout in which it is to be read. Whatever looks into a value
/// that is no dictionary throws `TypeErrorException`.
class StoredAttributes {
public:
    explicit StoredAttributes(const VarData& set) : StoredAttributes(set, AttributesVersion(set)) {}
    StoredAttributes(VarData dictionary, std::int32_t version)
        : dictionary_(std::move(dictionary)), version_(version) {}

    /// Where the layout has defaults, an attribute with a default is always there.
    bool has(AttributeId id) const { return HasAttribute(dictionary_, id, version_); }
    VarData get(AttributeId id) const { return GetAttribute(dictionary_, id, version_); }
    /// Whether the set holds an entry, whatever the defaults.
    bool isStored(AttributeId id) const {
        if (version_ == attributesVersion::none || version_ == attributesVersion::nameKeyed) return has(id);
        return dictionary_.hasEntry(toVarData(id));
    }

    /// What the field of an attribute shows. The layout that is keyed by names has no defaults, and its writers left
    /// out many values that equal them; such a value is shown as the default, which the writer again leaves out.
    VarData shown(AttributeId id) const {
        if (version_ != attributesVersion::nameKeyed || has(id)) return get(id);
        return AttributeDefault(toVarData(id)).value_or(VarData());
    }

    /// A value of another kind is neither true nor false.
    bool is(AttributeId id, bool flag) const { return get(id).compare(flag) == 0; }
    bool is(AttributeId id, AttributeEnumValue code) const {
        return get(id).getDouble() == toVarData(code).getDouble();
    }

    StoredAttributes nested(VarData dictionary) const { return {std::move(dictionary), version_}; }
    StoredAttributes nested(AttributeId id) const { return nested(get(id)); }
    StoredAttributes inLayout(std::int32_t version) const { return {dictionary_, version}; }

private:
    VarData dictionary_;
    std::int32_t version_;
};

} // namespace zu::vantor::qd
